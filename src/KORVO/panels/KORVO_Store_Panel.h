#pragma once

#include "KORVO/remote/KORVO_Store_Config.h"
#include "KORVO/widgets/KORVO_PanelLayer.h"

class KORVO_Store_GridScrollViewLayer;
class KORVO_Store_LoopScroll;

/// The older catalogue of the maker's other apps: a header, a carousel of banners and a grid of icons in sections.
///
/// It shows the downloaded list once that and all its pictures are there, and the packaged one until then. A tap on a
/// banner or an icon asks the parental gate first, once for as long as the panel is open, and then opens the app's
/// store page or a web page.
class KORVO_Store_Panel : public KORVO_PanelLayer {
public:
    static constexpr int TAG = 8249;

    static KORVO_Store_Panel* create() { return makeAndInit<KORVO_Store_Panel>(); }
    ~KORVO_Store_Panel() override;
    bool init() override;

    void onIconClick(Ref* item) { open(item, "Icon"); }
    void onBannerClick(Ref* item) { open(item, "Banner"); }
    /// After a right answer at the gate, every item opens its link without asking.
    void disableAllKidsControls();
    /// A deep link to the newer catalogue closes this one.
    void onDeepLinkOpen(Ref* response);

    bool getIsDefaultList() const { return isDefaultList_; }
    bool getKidsControlsDisabled() const { return kidsControlsDisabled_; }
    const KORVO_Store_Config& getConfig() const { return config_; }
    KORVO_Store_GridScrollViewLayer* getGrid() const { return grid_; }
    /// Null when no banner could be shown.
    KORVO_Store_LoopScroll* getCarousel() const { return carousel_; }

private:
    struct Shares {
        float carousel, grid;
        const char* closePicture;
    };

    static Shares shares();
    void readList();
    void addGrid(Node* container, float height);
    void addCarousel(Node* container, float bottom, float height);
    void addHeader(Node* container);
    void addCloseButton(Node* container);
    void open(Ref* item, const char* kind);

    KORVO_Store_Config config_;
    bool isDefaultList_ = false;
    bool kidsControlsDisabled_ = false;
    KORVO_Store_GridScrollViewLayer* grid_ = nullptr;
    KORVO_Store_LoopScroll* carousel_ = nullptr;
};
