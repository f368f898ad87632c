#pragma once

#include "KORVO/panels/StorePlusPage.h"

class StorePlusApp;

/// One app of the catalogue, large: its banner, its description, a button to its store page and its features. The store
/// page opens through the parental gate, unless the app is installed or the gate has been passed already.
class KORVO_Plus_Store_Panel_Detail : public StorePlusPage {
public:
    /// The app must outlive the page. Null when its downloaded pictures do not load.
    static KORVO_Plus_Store_Panel_Detail* create(const StorePlusApp* app, bool gatePassed);
    bool init() override;

    void onBtnDownloadRelease(Ref*);
    void onKidsControlUnlock(Ref*);
    void onKeyReleased(Key key) override;
    /// Whether the gate has been passed, here or before.
    bool getKidsControlsDisabled() const { return gatePassed_; }

private:
    /// The gap above the banner, and the unit of the spaces below it.
    float gap() const;
    Sprite* addBanner();
    /// Returns the bottom of the description's backing.
    float addDescription(const Rect& banner);
    Node* addDownloadButton(const Rect& banner, float descriptionBottom);
    bool addIcon(const Rect& banner, const Rect& button);
    void addTags(const Rect& icon);
    Node* makeTag(const std::string& key) const;

    const StorePlusApp* app_ = nullptr;
    bool gatePassed_ = false;
};
