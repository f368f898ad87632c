#pragma once

#include "KORVO/widgets/KORVO_Layer.h"

/// What panels and message boxes share: a veil over the screen, content that springs up from below it, and all input.
/// However many are open, touches and the back key reach only the front-most.
class ModalLayer : public KORVO_Layer {
public:
    bool init() override;
    void onEnter() override;

    /// Called with this layer.
    void setClosePanelSelector(Selector selector) { closeSelector_ = std::move(selector); }
    void setClosePanelSelector(auto* target, auto member) { setClosePanelSelector(Selector(target, member)); }

    /// From the start of the slide out.
    bool isClosing() const { return closing_; }

protected:
    static constexpr float USUAL_ELASTIC_PERIOD = 0.4f;
    static constexpr char SPRING_SOUND[] = "boing.mp3";

    Sprite* getVeil() const { return veil_; }
    Vec2 belowTheScreen() const { return {getscreenMiddle().x, -getScreenSize().height}; }

    void slideIn(Node* content, Vec2 place, float elasticPeriod);
    void slideOutAndRemove(Node* content, Vec2 place);
    void handBackKeyToParent();
    void reportClosing() { closeSelector_(this); }

private:
    void setParentBackKey(bool enabled);

    RefPtr<Sprite> veil_;
    Selector closeSelector_;
    bool closing_ = false;
};
