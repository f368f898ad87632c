#pragma once

#include <memory>

#include "KORVO/panels/StorePlusPage.h"

class KORVO_Plus_Store_Config;
class KORVO_ScrollTouchObject;
class KORVO_ScrollViewLayer;
class StorePlusSection;

/// The catalogue of the maker's other apps: a row for each section, under the maker's logo. Plain rows scroll, loop
/// rows turn as carousels. A tapped app opens its detail page, when all its pictures have come, or else its store page:
/// through the parental gate, unless the app is installed or the gate has been passed while the panel is open.
class KORVO_Plus_Store_Panel : public StorePlusPage {
public:
    static constexpr int TAG = 8249;
    static constexpr int Z_ORDER = 103;
    static constexpr int DETAIL_Z = 93;

    static KORVO_Plus_Store_Panel* create() { return makeAndInit<KORVO_Plus_Store_Panel>(); }
    KORVO_Plus_Store_Panel();
    ~KORVO_Plus_Store_Panel() override;
    bool init() override;

    /// Called with the item of a row. Its user data is its `const StorePlusApp*`.
    void onAppClick(Ref* item);
    void onKidsControlUnlock(Ref*);
    void onPanelDetailClosed(Ref* detail);
    void onDeepLinkOpen(Ref* response);

    /// Whether the packaged catalogue is shown, because the downloaded one or its pictures are not complete.
    bool isPackaged() const { return packaged_; }
    bool getKidsControlsDisabled() const { return gatePassed_; }
    KORVO_ScrollViewLayer* getList() const { return list_; }

private:
    void readCatalogue();
    void addRows();
    /// Null when the section has no picture type that it knows, or no picture that loads.
    Node* makeRow(const StorePlusSection& section, float height);
    std::vector<KORVO_ScrollTouchObject*> makeItems(const StorePlusSection& section);
    KORVO_ScrollTouchObject* makeItem(const StorePlusSection& section, const StorePlusApp& app, int rank);
    /// The section's title, with its icon before it; null without a title.
    Node* makeTitle(const StorePlusSection& section) const;
    void addLogo();
    void reportMissingPictures() const;
    bool openDetail(const StorePlusApp& app);

    float margin() const { return 0.02f * size_.width; }
    float gap() const { return 0.02f * size_.height; }

    KORVO_ScrollViewLayer* list_ = nullptr;
    WeakPtr<Node> pendingItem_;
    std::unique_ptr<KORVO_Plus_Store_Config> catalogue_;
    bool packaged_ = false;
    bool gatePassed_ = false;
    /// The height of the list's content so far, built from the bottom up.
    float top_ = 0;
    int missingPictures_ = 0;
    std::string lastMissingPicture_;
};
