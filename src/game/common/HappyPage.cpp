/*
 * Builds the reward and plays it. init() lays out rays, picture and button unseen or tiny, and
 * stores the scales they are to reach. runAnimationOnEnter() then brings rays and picture in and
 * sets one timer on the page, which leads either to the pulsing button or to the closing.
 * shrinking_ marks the closing as begun, and whatever would start later checks it.
 */
#include "game/common/HappyPage.h"

#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "game/common/GameManager.h"

namespace {

constexpr float GROW_SECONDS = 2;
constexpr float STAY_SECONDS = 4;
constexpr float SHRINK_SECONDS = 1;

/// While the game state knows no ethnicity, the current child is asked for it and taken off its page.
enEtnia rewardedEtnia() {
    const auto* game = GameManager::sharedInstance();
    CharacterNode* child = game->getCurrentCharacterNode();
    // A known ethnicity leaves the child on its page. With neither, NO_ETNIA goes back and
    // pictureFor() has to choose a picture for it.
    if (game->getCurrentEtnia() != NO_ETNIA || !child) return game->getCurrentEtnia();
    child->removeFromParent();
    return child->getEtnia();
}

// The numbers in the file names don't follow the values: 3 takes E4 and 4 takes E3. Values other
// than 2, 3 and 4 share the first picture.
const char* pictureFor(enEtnia etnia) {
    switch (etnia) {
        case 2: return "Win_panel_E2.png";
        case 3: return "Win_panel_E4.png";
        case 4: return "Win_panel_E3.png";
        default: return "Win_panel_E1.png";
    }
}

void startRays(Sprite* rays, float secondsPerTurn, float degrees) {
    // The turning never ends, so the fade has to be an action of its own beside it.
    rays->runAction(forever(rotateBy(secondsPerTurn, degrees)));
    rays->runAction(easeInOut(fadeIn(GROW_SECONDS), 2));
}

}  // namespace

HappyPage* HappyPage::create(bool withButton) {
    auto* panel = makeAndInit<HappyPage>();
    // init() has already run here and can't know the choice. That is why the button is built in
    // either case and withButton_ is first read on entering.
    if (panel) panel->withButton_ = withButton;
    return panel;
}

bool HappyPage::init() {
    if (!KORVO_PanelLayer::init()) return false;
    auto* content = Node::create();
    content->setContentSize(getScreenSize());
    content->setAnchorPoint({0.5f, 0.5f});
    setPanelNode(content);

    rays1_ = addRays(1.4f);
    rays2_ = addRays(1.5f);
    addPicture();
    addButton();
    return true;
}

Sprite* HappyPage::addRays(float heightShare) {
    auto* rays = Sprite::create("Win_raggi_1.png");
    scaleToHeight(rays, heightShare * getScreenSize().height);
    rays->setOpacity(0);
    rays->setPosition(getscreenMiddle());
    rays->setBlend(Blend::Additive);
    getPanelNode()->addChild(rays);
    return rays;
}

void HappyPage::addPicture() {
    picture_ = Sprite::create(pictureFor(rewardedEtnia()));
    scaleToWidth(picture_, 0.5f * getScreenSize().width);
    // Kept before the picture is made tiny, since the entry animation grows back to it. A picture
    // 1000 wide on a screen 800 wide gets 0.4, starts at 0.1 and ends at 0.4.
    pictureScale_ = picture_->getScale();
    picture_->setScale(0.1f);
    picture_->setPosition(getscreenMiddle());
    getPanelNode()->addChild(picture_);
}

void HappyPage::addButton() {
    const Size screen = getScreenSize();
    auto* button = KORVO_Button::create("Win_btn_avanti.png");
    if (isLandscape())
        scaleToHeight(button, 0.4f * screen.height);
    else
        scaleToWidth(button, 0.4f * screen.width);
    buttonScale_ = button->getScale();
    button->setScale(0);
    button->setPosition(0.5f * screen.width, 0.3f * screen.height);
    button->setSelectorRelease(this, &HappyPage::onBtnCloseClick);
    // Without withButton_ it stays like this; buttonPulseAnimation() is what shows it.
    button->setVisible(false);
    getPanelNode()->addChild(button);
    button_ = button;
}

void HappyPage::runAnimationOnEnter() {
    playSound("wow.mp3");
    startRays(rays1_, 20, 360);
    startRays(rays2_, 40, -360);
    picture_->runAction(easeSineInOut(scaleTo(GROW_SECONDS, pictureScale_)));
    swayPicture();
    // The button comes when the picture is fully grown. Without it the closing starts after 4
    // seconds and takes 1 more.
    if (withButton_)
        runAction(sequence(delay(GROW_SECONDS), call(this, &HappyPage::buttonPulseAnimation)));
    else
        runAction(sequence(delay(STAY_SECONDS), call(this, &HappyPage::runCloseAnimationAndRemove)));
}

// Both halves last 2 seconds, two rises of 1 and four rocks of 0.5, and each adds up to zero, so
// the picture doesn't drift however long it loops. They move and turn it only, which leaves its
// scale to the growth.
void HappyPage::swayPicture() {
    const auto rise = [](float points) { return easeSineInOut(moveBy(1, {0, points})); };
    const auto rock = [](float degrees) { return easeSineInOut(rotateBy(0.5f, degrees)); };
    picture_->runAction(forever(spawn(sequence(rise(12), rise(-12)), sequence(rock(2), rock(-2), rock(2), rock(-2)))));
}

void HappyPage::buttonPulseAnimation() {
    // The closing may have begun during the delay, and the button must not come back then.
    if (shrinking_) return;
    const auto grow = [this](float seconds, float share) {
        return easeSineInOut(scaleTo(seconds, share * buttonScale_));
    };
    button_->setVisible(true);
    button_->runAction(forever(sequence(grow(0.5f, 1.05f), grow(0.5f, 0.95f))));
    // Run after the pulse, the growth sets the scale last in each of its frames.
    button_->setScale(0);
    button_->runAction(grow(1, 1));
}

void HappyPage::runCloseAnimationAndRemove() {
    // A second call would start the shrinking and the removal again.
    if (std::exchange(shrinking_, true)) return;
    // The endless pulse would otherwise keep setting the scale that the shrinking brings to 0.
    button_->stopAllActions();
    for (Sprite* part : {rays1_, rays2_, picture_, button_}) part->runAction(easeSineInOut(scaleTo(SHRINK_SECONDS, 0)));
    runAction(sequence(delay(SHRINK_SECONDS), removeSelf()));
}
