#pragma once

#include "KORVO/Engine.h"

/// A sprite that can be pressed, held and released, by one finger at a time. Its selectors are called with the object.
class KORVO_TouchObject : public Sprite {
public:
    static constexpr int NO_TOUCH = -1;
    static constexpr int HOLD_TAG = 1034;
    static constexpr float DEFAULT_HOLD_DELAY = 1.3f;

    /// How many touch objects are alive, and how many there have ever been.
    static inline int staticCounter = 0;
    static inline int64_t absoluteCounter = 0;

    KORVO_TouchObject();
    ~KORVO_TouchObject() override;

    // Each gives null when the picture does not load.
    static KORVO_TouchObject* create(const std::string& file);
    static KORVO_TouchObject* createWithSpriteFrame(SpriteFrame* frame);
    static KORVO_TouchObject* createWithTexture(Texture* texture);

    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    virtual void setSelectorPressed(Selector selector) { pressed_ = std::move(selector); }
    void setSelectorPressed(auto* target, auto member) { setSelectorPressed(Selector(target, member)); }
    /// Called when the finger is lifted inside, also after a hold.
    virtual void setSelectorRelease(Selector selector) { release_ = std::move(selector); }
    void setSelectorRelease(auto* target, auto member) { setSelectorRelease(Selector(target, member)); }
    void setSelectorCancelled(Selector selector) { cancelled_ = std::move(selector); }
    void setSelectorCancelled(auto* target, auto member) { setSelectorCancelled(Selector(target, member)); }
    /// Called once the finger has stayed inside for `seconds`.
    void setSelectorHold(Selector selector, float seconds = DEFAULT_HOLD_DELAY);
    void setSelectorHold(auto* target, auto member, float seconds = DEFAULT_HOLD_DELAY) {
        setSelectorHold(Selector(target, member), seconds);
    }

    /// Silences the object and all its descendants.
    void removeFromDispatcher();
    /// Brings back only the object's own listener, always with scene-graph priority.
    void addToDispatcher();
    void updatePriorityTouch(int priority);

    /// Whether the point is in the content box. Transparency is answered by `getIsLastTouchOnAlphaChannel` afterwards.
    bool containsTouchLocation(Vec2 world);
    Color4 getColorForPoint(Vec2 local);

    void holdEventManagment();
    void holdEventOccur();
    /// Makes the press under way end without its release.
    void disablePropagateEvent(Ref*) { propagateEvent_ = false; }

    /// A disabled object starts no press, but still swallows the touch unless it passes touches through.
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// When set, a touch on a fully transparent pixel is not the object's.
    bool getDiscardTouchOnAlphaChannel() const { return discardTouchOnAlphaChannel_; }
    void setDiscardTouchOnAlphaChannel(bool discard) { discardTouchOnAlphaChannel_ = discard; }
    /// When set, the release selector runs wherever the finger is lifted.
    bool getDisableCheckTouchInside() const { return disableCheckTouchInside_; }
    void setDisableCheckTouchInside(bool disable) { disableCheckTouchInside_ = disable; }

    // These three take effect when the object next enters the stage. Priority 0 follows the scene graph.
    int getPriorityTouch() const { return priorityTouch_; }
    void setPriorityTouch(int priority) { priorityTouch_ = priority; }
    bool getNotPassThrough() const { return notPassThrough_; }
    void setNotPassThrough(bool swallow) { notPassThrough_ = swallow; }
    bool getDisableDispatcher() const { return disableDispatcher_; }
    void setDisableDispatcher(bool disable) { disableDispatcher_ = disable; }

    /// From an accepted press until the finger leaves the content box or is lifted.
    bool getIsPressed() const { return isPressed_; }
    void setIsPressed(bool pressed) { isPressed_ = pressed; }
    bool getIsLastTouchOnAlphaChannel() const { return isLastTouchOnAlphaChannel_; }
    int getCurrTouchId() const { return currTouchId_; }
    void setCurrTouchId(int id) { currTouchId_ = id; }

    /// The file or frame name that the object was made from, if any.
    const std::string& getfilename() const { return filename_; }
    void setfilename(const std::string& name) { filename_ = name; }
    bool getFromSpriteFrame() const { return fromSpriteFrame_; }
    void setFromSpriteFrame(bool fromFrame) { fromSpriteFrame_ = fromFrame; }
    int64_t getObjectSerial() const { return objectSerial_; }

    // Kept for the pages; the object itself never reads them.
    virtual int getIdObject() const { return idObject_; }
    virtual void setIdObject(int id) { idObject_ = id; }
    Vec2 getInitialPosition() const { return initialPosition_; }
    void setInitialPosition(Vec2 position) { initialPosition_ = position; }
    virtual Vec2 getFinalPosition() const { return finalPosition_; }
    virtual void setFinalPosition(Vec2 position) { finalPosition_ = position; }
    bool getNoStopAction() const { return noStopAction_; }
    void setNoStopAction(bool noStop) { noStopAction_ = noStop; }
    bool getLocked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }
    Action* getTouchObjAction() const { return touchObjAction_; }
    void setTouchObjAction(Action* action) { touchObjAction_ = action; }

protected:
    // Each follows its selector. The released hook runs wherever the finger is lifted.
    virtual void eventPressedInternal(const Touch&) {}
    virtual void eventReleasedInternal(const Touch&) {}
    virtual void eventCancelledInternal(const Touch&) {}

    bool releaseCounts(const Touch& touch) { return containsTouchLocation(touch.location) || disableCheckTouchInside_; }
    void reportRelease() { release_(this); }

private:
    void attachListener(int priority);
    void forgetTouch();

    RefPtr<TouchListener> touchListener_;
    Selector pressed_, hold_, release_, cancelled_;
    float holdDelay_ = DEFAULT_HOLD_DELAY;
    int priorityTouch_ = 0;
    bool enabled_ = true;
    bool discardTouchOnAlphaChannel_ = false;
    bool disableCheckTouchInside_ = false;
    bool notPassThrough_ = true;
    bool disableDispatcher_ = false;

    int currTouchId_ = NO_TOUCH;
    bool isPressed_ = false;
    bool isLastTouchOnAlphaChannel_ = false;
    bool propagateEvent_ = true;

    const int64_t objectSerial_ = absoluteCounter++;
    std::string filename_;
    bool fromSpriteFrame_ = false;
    int idObject_ = -1;
    Vec2 initialPosition_{0, 0};
    Vec2 finalPosition_{0, 0};
    bool noStopAction_ = false;
    bool locked_ = false;
    RefPtr<Action> touchObjAction_;
};
