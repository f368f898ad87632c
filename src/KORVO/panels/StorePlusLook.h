#pragma once

#include <string>

#include "KORVO/Engine.h"

class KORVO_Button;
class KORVO_PanelLayer;
class StorePlusApp;

/// What the catalogue of the maker's other apps and its detail page share.
namespace storePlus {

struct Backdrop {
    /// Fills the window, cut to the window's shape from the middle of its picture.
    Sprite* background = nullptr;
    /// The background's child for everything else, in the window's points.
    Node* content = nullptr;
};
/// Both null when the picture does not load.
Backdrop makeBackdrop();

/// The close button at the upper right corner of a node of the window's size.
KORVO_Button* addCloseButton(Node* content);

/// Where a picture of the catalogue is: among the packaged files, or among the downloaded ones.
std::string picturePath(const std::string& address, bool packaged);

/// Whether the app's store page may open without the parental gate.
bool opensWithoutGate(const StorePlusApp& app, bool gatePassed);
/// Opens the app's store page, and reports it under that action.
void openStore(const StorePlusApp& app, const std::string& action);
/// Opens the parental gate on `caller`, which is to hear the right answer.
void askGate(KORVO_PanelLayer* caller, Selector onRightAnswer);

}  // namespace storePlus
