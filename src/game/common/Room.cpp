/*
 * Shared building blocks for the room pages: home button, tracking, reward, hidden child, and
 * particles fitted to the window. Most are independent of each other; showReward() also tracks the
 * success, and the two scaling functions share windowScale().
 */
#include "game/common/Room.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"

namespace room {

KORVO_Button* addHomeButton(Node* page, int z, Selector onRelease) {
    const Size window = stage().windowSize();
    auto* button = KORVO_Button::create("home.png", "home.png", TAP_DOWN_SOUND);
    // With the top left corner as anchor, the position below is the gap to the window's edges. In
    // a window 800 wide the button is 120 wide and starts at 20.
    button->setAnchorPoint({0, 1});
    scaleToWidth(button, 0.15f * window.width);
    button->setPosition(0.025f * window.width, 0.975f * window.height);
    button->setSelectorRelease(std::move(onRelease));
    page->addChild(button, z);
    return button;
}

void dismissHomeButton(Node* button) {
    if (button) button->runAction(sequence(fadeOut(0.25f), removeSelf()));
}

void trackStart(const std::string& pageName) {
    KORVO_Bridge::sharedBridge()->trackEvent("Start", pageName, "", 0);
}

void trackSuccess(const std::string& pageName) {
    KORVO_Bridge::sharedBridge()->trackEvent("HappyPage", pageName, "", 0);
}

HappyPage* showReward(Node* page, int z, const std::string& pageName, Selector onForward, Vec2 pagePosition) {
    // `onForward` has to be tested here, before it is moved away below.
    auto* reward = HappyPage::create(static_cast<bool>(onForward));
    // The reward is placed in the page's space, so the page's own shift is taken off. With the
    // window's middle at (400, 300) and a page resting at (-300, 0), it goes to (700, 300). In and
    // out are the same point, so it doesn't travel.
    const Vec2 middle = reward->getscreenMiddle() - pagePosition;
    reward->setPositionPanelIn(middle);
    reward->setPositionPanelOut(middle);
    reward->setClosePanelSelector(std::move(onForward));
    page->addChild(reward, z);
    // A page that shows its reward this way must not call trackSuccess() as well, or the success
    // counts twice.
    trackSuccess(pageName);
    return reward;
}

CharacterNode* addHiddenChild(Node* page) {
    CharacterNode* child = GameManager::sharedInstance()->loadCharacterNode();
    child->setVisible(false);
    child->disableAllTouchDetection();
    page->addChild(child);
    return child;
}

void stainChild(CharacterNode* child) {
    child->removeAllFromClip();
    for (KORVO_TouchObject* stain : GameManager::sharedInstance()->createMacchieRandom()) {
        stain->setOpacity(128);
        child->addToClip(stain);
    }
}

float windowScale() {
    constexpr float AUTHORED_WIDTH = 768;
    // A window 1536 wide gives 2.
    return stage().windowSize().width / AUTHORED_WIDTH;
}

void scaleMotionToWindow(ParticleSettings& settings) {
    settings.speed *= windowScale();
    settings.radialAcceleration *= windowScale();
}

void scaleSizesToWindow(ParticleSettings& settings) {
    settings.startSize *= windowScale();
    settings.endSize *= windowScale();
}

// Null when the particle system can't be created, so callers have to check.
ParticleSystem* createShine(const Rect& area, float sizeShare, float growth) {
    auto* shine = ParticleSystem::create("shineBright.plist");
    if (!shine) return nullptr;
    // For an area 200 wide, a share of 0.1 and a growth of 2, particles start at 20 and end at 40,
    // each give or take 10.
    const float size = sizeShare * area.size.width;
    ParticleSettings& settings = shine->settings();
    settings.duration = ParticleSettings::ENDLESS;
    settings.life = {1.5f, 0.5f};
    settings.startSize = {size, size / 2};
    settings.endSize = {growth * size, size / 2};
    // Half the size to either side of the centre covers just the area.
    settings.positionVariance = area.size.toVec2() / 2.0f;
    shine->setTexture("stars.png");
    shine->setPositionType(ParticleSystem::PositionType::Grouped);
    shine->setPosition(area.centre());
    return shine;
}

}  // namespace room
