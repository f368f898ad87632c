#pragma once

#include <array>

#include "KORVO/Engine.h"
#include "KORVO/remote/KORVO_Store_Config.h"
#include "engine/scene/Layer.h"
#include "engine/ui/SwipeRecogniser.h"

class KORVO_KidsControlButton2;
class KORVO_TouchObject;

/// The older store's carousel of banners, which goes round by itself and follows a finger or a flick.
///
/// Five buttons are on show at a time, at positions -2 to +2 round the middle, and they are always five different
/// ones: the banners are repeated until there are enough. With a single banner it stands still in the middle. Its
/// items are parental-gate buttons that carry their entries (see `storeButtons`); the owner gives them their release
/// selectors.
class KORVO_Store_LoopScroll : public Layer {
public:
    static constexpr int AUTO_MOVE_TAG = 100;
    static constexpr int MOVE_TAG = 101;

    /// Null when no banner's picture loads.
    static KORVO_Store_LoopScroll* create(const Rect& rect, const KORVO_Store_Config& config, bool isDefaultList);
    using Layer::init;
    bool init(const Rect& rect, const KORVO_Store_Config& config, bool isDefaultList);

    std::vector<KORVO_KidsControlButton2*> getObjects() const { return {objects_.begin(), objects_.end()}; }
    /// The banners in the list whose pictures loaded.
    int getBannerCount() const { return bannerCount_; }
    int getCurrentObjectIndex() const { return currentObjectIndex_; }
    /// The button at a position from -2 to +2.
    KORVO_KidsControlButton2* placeHolder(int position) const { return placeHolders_[position + 2]; }

    void pressedButton(Ref* item);
    void didSwipe(const Swipe& swipe);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void update(float seconds) override;

    void setupPlaceHolder();
    /// Brings the banner nearest to the middle there.
    void centerPlaceHolders();
    void movePlaceHolders(float dx, float duration);
    void incrementCurrentObjectIndex();
    void decrementCurrentObjectIndex();
    /// Moves on by one banner.
    void animatePlaceHolders();
    void waitForAutoMove();
    void startAutoMove();
    void stopAutoMove();

private:
    bool makeButtons(const KORVO_Store_Config& config, bool isDefaultList);
    KORVO_KidsControlButton2* makeButton(const Banner& banner, bool isDefaultList);
    bool moves() const { return bannerCount_ >= 2; }
    float gap() const;
    float distanceToMiddle(const Node* button) const;
    void show(int position, KORVO_KidsControlButton2* button, float x);
    void fadeCaptions();
    void cancelPress();

    Size size_;
    int bannerCount_ = 0;
    std::vector<RefPtr<KORVO_KidsControlButton2>> objects_;
    int currentObjectIndex_ = 0;
    /// Positions -2 to +2.
    std::array<KORVO_KidsControlButton2*, 5> placeHolders_{};
    bool touching_ = false;
    Vec2 touchStart_{0, 0};
    int touchId_ = -1;
    WeakPtr<KORVO_TouchObject> pressed_;
    bool swiped_ = false;
    RefPtr<TouchListener> touches_;
};
