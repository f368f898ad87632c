#pragma once

#include <string>

#include "KORVO/widgets/KORVO_PanelLayer.h"

class StorePlusApp;

/// What the catalogue of the maker's other apps and its detail page share: a background that fills the window, cut to
/// its shape from the middle of its picture, and the close button.
class StorePlusPage : public KORVO_PanelLayer {
protected:
    /// False when the background's picture does not load.
    bool initPage();
    /// Opens the app's store page, and reports it under that action. Without a host app to take the page, says that
    /// there is no connection instead.
    void openStore(const StorePlusApp& app, const std::string& action);

    Sprite* background_ = nullptr;
    /// The background's child for everything else, in the window's points.
    Node* content_ = nullptr;
    /// The window's.
    Size size_;
    Rect closeButton_;
};

namespace storePlus {

/// Where a picture of the catalogue is: among the packaged files, or among the downloaded ones.
std::string picturePath(const std::string& address, bool packaged);

/// Whether the app's store page may open without the parental gate.
bool opensWithoutGate(const StorePlusApp& app, bool gatePassed);
/// Opens the parental gate on `caller`, which is to hear the right answer.
void askGate(KORVO_PanelLayer* caller, Selector onRightAnswer);

}  // namespace storePlus
