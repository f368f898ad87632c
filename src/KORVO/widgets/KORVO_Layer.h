#pragma once

#include "KORVO/Engine.h"

class KORVO_MessageBox;

/// The base of pages and panels: it knows the screen, listens to the back key and to touches, and shows messages.
class KORVO_Layer : public Layer {
public:
    /// `Fixed` hears a touch before everything in the scene graph; `SceneGraph`, after the layer's children.
    enum class DispatchPriorityMode { SceneGraph, Fixed };

    static constexpr int MESSAGE_BOX_Z = 103;

    KORVO_Layer();
    ~KORVO_Layer() override;

    static KORVO_Layer* create() { return makeAndInit<KORVO_Layer>(); }
    bool init() override;

    bool isKeyBackButtonEnabled() const { return keyBackEnabled_; }
    void setKeyBackButtonEnabled(bool enabled);
    /// Starts the calls to the touch handlers. Set `notPassThrough` first; a second call does nothing.
    void enableSingleTouch(DispatchPriorityMode mode = DispatchPriorityMode::SceneGraph);

    /// Replaces the current box. With `autoCloseSeconds` below 1 it waits for its OK button; otherwise it has no button
    /// and, when the time is up, closes or shows `timeoutText` (which may be null).
    /// `closePanelNeeded` makes this layer leave with the box.
    void showMessageBox(const std::string& text, int autoCloseSeconds, const char* timeoutText = nullptr,
                        bool closePanelNeeded = false, bool okOnTimeout = false, int tag = 0);
    /// Says for four seconds that there is no connection.
    void showOfflineNotice();
    void removeMessageBox();
    virtual void eventCloseMessageBox(Ref* sender);
    virtual void eventTimeoutMessageBox(Ref*) {}

    virtual void onEnterBackground(Ref*) {}
    virtual void onEnterForeground(Ref*) {}
    virtual void pauseBtnPlayClick(Ref*) {}
    virtual void pauseBtnBackClick(Ref*) {}
    virtual void pauseBtnReplayClick(Ref*) {}
    virtual bool getStatusFacebookUnlock();
    virtual void showPopupFacebook(bool) {}

    Size getScreenSize() const { return screenSize_; }
    void setScreenSize(Size size) { screenSize_ = size; }
    Vec2 getscreenMiddle() const { return screenMiddle_; }
    void setscreenMiddle(Vec2 middle) { screenMiddle_ = middle; }
    /// Whether the layer swallows the touches that it claims.
    bool getnotPassThrough() const { return notPassThrough_; }
    void setnotPassThrough(bool swallow) { notPassThrough_ = swallow; }
    KORVO_MessageBox* getmbox() const;
    void setmbox(KORVO_MessageBox* box);

    // Kept for subclasses; the layer itself clips nothing.
    bool getClippingEnable() const { return clippingEnable_; }
    void setClippingEnable(bool enable) { clippingEnable_ = enable; }
    const Rect& getClippingArea() const { return clippingArea_; }
    void setClippingArea(const Rect& area) { clippingArea_ = area; }

protected:
    /// Keeps keys from everything behind the layer while it is on stage, even while its own back key is off.
    void swallowKeys() { keyListener_->swallows = true; }

private:
    Size screenSize_;
    Vec2 screenMiddle_;
    bool notPassThrough_ = true;
    bool keyBackEnabled_ = false;
    bool clippingEnable_ = false;
    Rect clippingArea_;
    WeakPtr<Node> mbox_;
    RefPtr<KeyListener> keyListener_;
    RefPtr<TouchListener> touchListener_;
};
