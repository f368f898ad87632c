#pragma once

#include "KORVO/widgets/ModalLayer.h"

/// The base of every panel. A subclass builds its content under one node and hands that to `setPanelNode`.
/// The close selector is called when the panel leaves the stage, also when its page takes it along.
class KORVO_PanelLayer : public ModalLayer {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(Key key) override;

    virtual void runAnimationOnEnter();
    virtual void runCloseAnimationAndRemove();
    virtual void onBtnCloseClick(Ref*) { runCloseAnimationAndRemove(); }

    Node* getPanelNode() const { return panelNode_; }

    /// Where the panel node comes to rest, and where it waits before and after.
    Vec2 getPositionPanelIn() const { return positionPanelIn_; }
    void setPositionPanelIn(Vec2 position) { positionPanelIn_ = position; }
    Vec2 getPositionPanelOut() const { return positionPanelOut_; }
    void setPositionPanelOut(Vec2 position) { positionPanelOut_ = position; }
    float getElasticForceIn() const { return elasticForceIn_; }
    void setElasticForceIn(float period) { elasticForceIn_ = period; }
    bool getEnablePanelAnimationOnEnter() const { return enablePanelAnimationOnEnter_; }
    void setEnablePanelAnimationOnEnter(bool enable) { enablePanelAnimationOnEnter_ = enable; }
    bool getTurnDownVolume() const { return turnDownVolume_; }
    void setTurnDownVolume(bool turnDown) { turnDownVolume_ = turnDown; }
    /// Whether the veil fades in and out.
    bool getEnableBckGray() const { return enableBckGray_; }
    void setEnableBckGray(bool enable) { enableBckGray_ = enable; }
    /// Whether leaving turns the parent's back key on again.
    bool getEnabledManageKeyBackOnExit() const { return enabledManageKeyBackOnExit_; }
    void setEnabledManageKeyBackOnExit(bool enabled) { enabledManageKeyBackOnExit_ = enabled; }
    float getCloseButtonDelay() const { return closeButtonDelay_; }
    void setCloseButtonDelay(float seconds) { closeButtonDelay_ = seconds; }

protected:
    /// Names the content that slides, and adds it to the panel if it has no parent yet.
    void setPanelNode(Node* node);

private:
    void fadeVeilTo(uint8_t opacity);

    RefPtr<Node> panelNode_;
    Vec2 positionPanelIn_ = getscreenMiddle();
    Vec2 positionPanelOut_ = belowTheScreen();
    float elasticForceIn_ = USUAL_ELASTIC_PERIOD;
    bool enablePanelAnimationOnEnter_ = true;
    bool turnDownVolume_ = false;
    bool enableBckGray_ = true;
    bool enabledManageKeyBackOnExit_ = true;
    float closeButtonDelay_ = 0;
};
