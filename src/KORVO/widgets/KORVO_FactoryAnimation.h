#pragma once

#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"

namespace engine {
class GridNode;
}

enum class enAnimDirection { Up, Down, Right, Left };

/// Ready-made animations. Each runs on the node that it is given, and so ends with that node. Times are in seconds.
class KORVO_FactoryAnimation : public Ref {
public:
    static constexpr int WIGGLE_TAG = 556;
    static constexpr int CONFETTI_FLIP_TAG = 123;

    static KORVO_FactoryAnimation* sharedInstance();

    /// Calls a member of the node later, unless the node is cleaned up or its actions are stopped first.
    void runFunctionAfter(float seconds, auto member, auto* node) {
        node->runAction(sequence(delay(seconds), call(node, member)));
    }
    /// In a sequence, write `sound(file)`.
    void funcPlayEffect(const std::string& file) { playSound(file); }

    // Idling. The wiggle bobs once and rocks twice in `duration`, which is otherwise drawn from 4.6 to 4.9.
    void runLittleRotationAnimation(Node* node, float angle, float offsetY, float duration, bool endless);
    void runLittleRotationAnimation(Node* node, float angle, float offsetY, bool endless);
    void runLittleTranslationAnimation(Node* node, float offsetX);
    void runZoomInOut(Node* node, float pause, bool endless = false);
    void runRotationLeftRight(Node* node, float pause, bool endless = false);

    // Coming and going. The two entries come from above whatever the direction.
    void runBouncingIn(Node* node, enAnimDirection direction, Vec2 target);
    void runAnimIn(Node* node, enAnimDirection direction, Vec2 target);
    void runAnimOut(Node* node, enAnimDirection direction, float duration, Action* done = nullptr);
    void runAnimOut(Node* node, enAnimDirection direction, float duration, auto member, auto* target) {
        runAnimOut(node, direction, duration, member && target ? call(target, member) : nullptr);
    }
    /// Ends hidden.
    void runFlashAnimation(Node* node, int tag = 0);
    void runZoomFadeOut(Node* node);
    void runZoomFadeIn(Node* node);

    // Cards. `middle` runs while the card is edge on. The skewing flip leaves it mirrored.
    void runFlipOrbit(Node* node, Action* middle = nullptr, Action* end = nullptr);
    void runFlipSkew(Node* node, Action* middle = nullptr, Action* end = nullptr);
    void runShuffleCards(const std::vector<Node*>& cards);
    void runShuffleCardsWithOrigin(const std::vector<Node*>& cards);

    // Distortions.
    void runRippple3d(GridNode* node);
    void runWaveAnimation(GridNode* node, float duration, int waveCount, float amplitude, float pause,
                          bool endless = false);
    void runLiquidAnimation(GridNode* node, float duration, float pause, bool endless = false);

    // Celebrations.
    void runWinAnimation(Node* node);
    void runGlitter(Node* node);
    void runLongGlitter(Node* node);
    void stopGlitter(Node* piece);

private:
    void dropConfetti(Node* node, int count, float sizeFactor);

    static inline KORVO_FactoryAnimation* m_pointerFactoryAnimation = nullptr;
};
