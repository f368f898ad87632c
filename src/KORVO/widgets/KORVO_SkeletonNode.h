#pragma once

#include <optional>

#include "KORVO/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"

/// A skeletal animation that can be touched, by its bounding box or slot by slot.
class KORVO_SkeletonNode : public Node {
public:
    static constexpr int NO_TOUCH = -1;

    /// Null when the files do not load.
    static KORVO_SkeletonNode* create(const std::string& json, const std::string& atlas);
    /// With `disableDispatcher` the node never listens for touches.
    bool initWithJson(const std::string& json, const std::string& atlas, bool disableDispatcher);

    SkeletonAnimation* getSkeleton() const { return skeleton_; }
    bool skeletonContainsTouch(const Touch& touch) const;
    void removeSkeletonFromParentWithDelay();

    /// Each takes a target and a member function, or any callable.
    void setSelectorPressed(auto... callback) { pressed_ = Selector(callback...); }
    void setSelectorReleased(auto... callback) { released_ = Selector(callback...); }
    void setSelectorCancelled(auto... callback) { cancelled_ = Selector(callback...); }

    bool getIsPressed() const { return isPressed_; }
    void setIsPressed(bool pressed) { isPressed_ = pressed; }
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether claimed touches are swallowed; read when the node enters the stage.
    bool getNotPassThrough() const { return notPassThrough_; }
    void setNotPassThrough(bool swallow) { notPassThrough_ = swallow; }
    bool getCheckSingleSlots() const { return checkSingleSlots_; }
    void setCheckSingleSlots(bool bySlots) { checkSingleSlots_ = bySlots; }
    bool getDisableCheckTouchInside() const { return disableCheckTouchInside_; }
    void setDisableCheckTouchInside(bool disable) { disableCheckTouchInside_ = disable; }
    int getCurrTouchId() const { return lastTouch_ ? lastTouch_->id : NO_TOUCH; }
    /// The claimed touch as it was last heard of; null without one.
    const Touch* getLastTouch() const { return lastTouch_ ? &*lastTouch_ : nullptr; }

    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

protected:
    virtual void eventPressedInternal(const Touch&) {}
    virtual void eventReleasedInternal(const Touch&) {}
    virtual void eventCancelledInternal(const Touch&) {}

private:
    bool anySlotContains(Vec2 point) const;
    void forgetTouch();

    RefPtr<SkeletonAnimation> skeleton_;
    RefPtr<TouchListener> listener_ = TouchListener::forwardingTo(this);
    Selector pressed_, released_, cancelled_;
    std::optional<Touch> lastTouch_;
    bool disableDispatcher_ = false;
    bool isPressed_ = false;
    bool enabled_ = true;
    bool notPassThrough_ = false;
    bool checkSingleSlots_ = false;
    bool disableCheckTouchInside_ = false;
};
