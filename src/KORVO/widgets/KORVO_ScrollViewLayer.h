#pragma once

#include <vector>

#include "KORVO/widgets/ItemList.h"
#include "KORVO/widgets/KORVO_ScrollTouchObject.h"

/// The panels' scrolling list: a row or column of items, or a plain page that its owner fills. With the direction lock
/// on, lists can be nested crosswise. An item that swallows its touches keeps them from the list.
class KORVO_ScrollViewLayer : public ItemList {
public:
    /// Of the parental gate's button, which is a child of its item.
    static constexpr int GATE_TAG = 9475;

    /// Only the rectangle's size counts: the owner places the list.
    static KORVO_ScrollViewLayer* create(const Rect& rect, Direction direction);
    bool init(const Rect& rect, Direction direction);
    using ScrollView::init;

    /// Replaces the items, which run from the left or from the bottom and must be unscaled and at (0, 0).
    /// Null entries are skipped.
    void loadObjects(const std::vector<KORVO_ScrollTouchObject*>& objects);
    /// Taps an item; nothing when there is none at that index.
    void selectObject(size_t index);
    /// Makes the list swallow touches at a fixed priority; 0 changes nothing.
    void setPrioScroll(int priority);
    void resetScroll();
    void cleanScroll();

    // The steps of loading: set the gap, scale an item, centre it, update the content's size, set the offset and set
    // the distance between ticks.
    void impostaDistanza();
    void scalaImmagine(KORVO_ScrollTouchObject* object);
    void centraImmagine(KORVO_ScrollTouchObject* object);
    void aggiornaContentSize(float length);
    void impostaOffset();
    void impostaDeltaSound();

    void holdButton(Ref* item);
    void releaseKidsControlButton(Ref* gate) { releaseSelector_(static_cast<Node*>(gate)->getParent()); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    /// The finger that is down has moved too far, in any direction, for a tap.
    bool isBeingDragged() const { return dragged_; }

    std::vector<KORVO_ScrollTouchObject*> getImages() const { return {images_.begin(), images_.end()}; }
    void setImages(const std::vector<KORVO_ScrollTouchObject*>& items) { images_.assign(items.begin(), items.end()); }
    /// How many items must fit in the length; 0 for no limit.
    int getNumeroOggetti() const { return numeroOggetti_; }
    void setNumeroOggetti(int count) { numeroOggetti_ = count; }
    /// The greatest height of a vertical list's item, as a fraction of the list's width; 0 for no limit.
    float getPercObjMaxHeight() const { return percObjMaxHeight_; }
    void setPercObjMaxHeight(float share) { percObjMaxHeight_ = share; }
    /// The space at both ends, as a fraction of the length.
    float getMargin() const { return margin_; }
    void setMargin(float share) { margin_ = share; }
    /// The direction lock: after a move across it, the list leaves the rest of the touch to others.
    bool getStopScrollWhenDifferentDirection() const { return directionLock_; }
    void setStopScrollWhenDifferentDirection(bool lock) { directionLock_ = lock; }
    /// Otherwise only finger 0 counts.
    bool getEnableMultitouch() const { return enableMultitouch_; }
    void setEnableMultitouch(bool enabled) { enableMultitouch_ = enabled; }

private:
    float length() const { return along(getViewSize().toVec2()); }
    float breadth() const { return across(getViewSize().toVec2()); }
    bool ignores(const Touch& touch) const { return touch.id > 0 && !enableMultitouch_; }

    void adopt(KORVO_ScrollTouchObject* object);
    void addGate(KORVO_ScrollTouchObject* object);
    void disarmGate();
    void forgetTouch();

    std::vector<RefPtr<KORVO_ScrollTouchObject>> images_;
    int numeroOggetti_ = 0;
    float percObjMaxHeight_ = 0;
    float margin_ = 0.1f;
    bool dragged_ = false;
    bool directionLock_ = false;
    bool enableMultitouch_ = false;
};
