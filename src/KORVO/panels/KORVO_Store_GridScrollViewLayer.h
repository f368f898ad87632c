#pragma once

#include "KORVO/remote/KORVO_Store_Config.h"
#include "KORVO/widgets/ItemList.h"

class KORVO_KidsControlButton2;

/// The older store's grid: the icons of each section in rows under the section's title, scrolling up and down.
///
/// Its items are parental-gate buttons. An icon carries its entry (see `storeButtons`); a section's title carries none.
/// The owner gives the icons their release selectors. A finger that moves a tenth of the view's height from where it
/// came down makes the touch a scroll, and lifting it then taps nothing.
class KORVO_Store_GridScrollViewLayer : public ItemList {
public:
    static KORVO_Store_GridScrollViewLayer* create(const Rect& rect, Direction direction);
    bool init(const Rect& rect, Direction direction);
    using ScrollView::init;

    /// Replaces the items. The pictures are packaged ones in the packaged list, else downloaded ones.
    void loadObjects(const KORVO_Store_Config& config, bool isDefaultList);
    /// Titles and icons, from the top.
    std::vector<KORVO_KidsControlButton2*> getImages() const { return {images_.begin(), images_.end()}; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    int getObjectsCol() const { return objectsCol_; }
    void setObjectsCol(int columns) { objectsCol_ = columns; }
    /// The border on either side, as a share of the view's width.
    float getPercBordoEst() const { return percBordoEst_; }
    void setPercBordoEst(float share) { percBordoEst_ = share; }
    /// The gap between icons, as a share of a column.
    float getPercBordoInt() const { return percBordoInt_; }
    void setPercBordoInt(float share) { percBordoInt_ = share; }
    /// The height of a section's title, as a share of the view's height.
    float getPercSectionTitle() const { return percSectionTitle_; }
    void setPercSectionTitle(float share) { percSectionTitle_ = share; }

private:
    struct Measures {
        float border, inner, column, gap, iconWidth;
    };

    Measures measures() const;
    void addTitle(const std::string& title, const Measures& measures);
    void addSection(const Section& section, bool isDefaultList, const Measures& measures);
    /// Null when its picture does not load.
    KORVO_KidsControlButton2* addIcon(const Icon& icon, bool isDefaultList, const Measures& measures, int column);
    void place(Node* node, float y, int z);
    void cancelPress();

    std::vector<RefPtr<KORVO_KidsControlButton2>> images_;
    /// Everything that loading added, with its distance from the top.
    std::vector<std::pair<RefPtr<Node>, float>> placed_;
    int objectsCol_ = 4;
    float percBordoEst_ = 0.025f;
    float percBordoInt_ = 0.2f;
    float percSectionTitle_ = 0.1f;
};
