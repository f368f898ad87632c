/*
 * Builds the open house with its hotspots, laundry badges, signs and top bar, and leaves it for
 * the room that is chosen. The order in init matters: hotspots hang on the house, badges on
 * hotspots, the mother stands by the ironing board and takes the child's ethnicity, and setup
 * needs them in place. enterRoom changes the scene directly, while goOutdoors first fades in the
 * closed house and then hands over to the zoom of the next page. Both pass beginLeaving, which
 * asks the tutorial and lets one departure through.
 */
#include "game/house/MainPage.h"

#include "KORVO/pages/KORVO_PopupManager.h"
#include "KORVO/panels/KORVO_InfoLayer.h"
#include "KORVO/panels/KORVO_Plus_Settings_Panel.h"
#include "KORVO/panels/KORVO_Plus_Store_Panel.h"
#include "KORVO/panels/KORVO_Store_Panel.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/widgets/KORVO_FactoryAnimation.h"
#include "KORVO/widgets/KORVO_KidsControlButton2.h"
#include "KORVO/widgets/KORVO_MessageBox.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/platform/KeyValueStore.h"
#include "game/common/Room.h"

namespace {

constexpr Size DESIGN_SIZE{768, 1024};
// Where the lower left corner of the 768 by 1024 design lies in the tall picture, in that
// picture's own units.
constexpr Vec2 DESIGN_IN_TALL_PICTURE{-84, 41};
constexpr float SIGN_SCALE = 0.7f;
constexpr float SIGN_HIDDEN_DEPTH = 1.5f;  // In the sign's heights.
// Slightly less than the hidden depth, so a risen sign rests 0.05 of its height below the place it
// was given.
constexpr float SIGN_RISE = 1.45f;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float ZOOM_FADE_SECONDS = 0.5f;
constexpr float AD_SECONDS = 18;
constexpr float UP = 1, DOWN = -1;

GameManager& game() {
    return *GameManager::sharedInstance();
}

bool laundryHolds(GameManager::DressState state) {
    return !game().getVestiti(state).empty();
}

Size boxOf(const Node* node) {
    return node->getBoundingBox().size;
}

template <class T>
T* attach(Node* parent, T* node, Vec2 anchor, Vec2 position) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    parent->addChild(node);
    return node;
}

/// The open house and the closed one lie in the same place, so that one can fade into the other.
Sprite* addHousePicture(Node* page, const std::string& stem) {
    // The picture is fitted to the window's width, so its height may differ from the window's.
    Sprite* picture = Sprite::create(stem + (aspectBand() == 1 ? "_4_3.png" : "_16_9.png"));
    scaleToWidth(picture, page->getContentSize().width);
    // The anchor of 0.05 sinks that share of the picture's height below the window's lower edge.
    return attach(page, picture, {0, byAspect(0, 0.05f, 0, 0)}, {0, 0});
}

void addBadge(Node* parent, const char* picture, Vec2 anchor, Vec2 position, GameManager::DressState waiting) {
    Sprite* badge = attach(parent, Sprite::create(picture), anchor, position);
    badge->setScale(0.5f);
    // The badge is made in any case and shown when at least one garment is in the state that the
    // place works on.
    badge->setVisible(laundryHolds(waiting));
}

void blinkAndLower(Node* sign, const char* litFrame) {
    // The lit picture lies over the unlit one as its child, so it moves along with the sign. One
    // round of blinking lasts 2.7 seconds.
    attach(sign, Sprite::createWithSpriteFrameName(litFrame), {0, 0}, {0, 0})
        ->runAction(forever(sequence(fadeIn(0.1f), delay(0.3f), fadeOut(0.1f), delay(0.3f), fadeIn(0.4f), delay(0.7f),
                                     fadeOut(0.3f), delay(0.5f))));
    sign->setPositionY(sign->getPositionY() - SIGN_HIDDEN_DEPTH * boxOf(sign).height);
}

void slide(Node* node, float heights) {
    // The distance is counted in the node's own scaled heights and is relative, so the result
    // depends on where the node stands when the slide starts.
    node->runAction(easeSineInOut(moveBy(SLIDE_SECONDS, {0, heights * boxOf(node).height})));
}

}  // namespace

bool MainPage::init() {
    if (!ZoomLayer::init()) return false;
    // Done before the page loads its own pictures, so that what earlier pages left unused does not
    // add to them.
    textures().removeUnused();
    // Without its sheet the house still comes, with gaps for what it holds; the sheet has said why.
    spriteFrames().addSheet("mainPage_UntitledSheet.plist");

    addSky();
    addHouse();
    addTopBar();
    addAdButton();
    addHotspots();
    addBadges();
    addSigns();
    addCharacter();
    addMother();
    setup();

    // The first picture is loaded now, since the timer first fires after 18 seconds.
    updateAndReplaceAdv(0);
    schedule("ad", AD_SECONDS, [this](float seconds) { updateAndReplaceAdv(seconds); });
    KORVO_Bridge::sharedBridge()->trackScreen("Main Page");
    return true;
}

void MainPage::addSky() {
    Sprite* sky = attach(this, Sprite::create("sky_zoom.png"), {0.5f, 0.5f}, getscreenMiddle());
    // A fifth larger than the window, the sky reaches a tenth of the window beyond it on every
    // side.
    stretchTo(sky, getScreenSize() * 1.2f);
}

void MainPage::addHouse() {
    home_ = addHousePicture(this, "home1");
    // Places inside the house are given in the design's units, so the same numbers serve both
    // pictures; only the origin shifts for the tall one.
    design_ = attach(home_, Node::create(), {0, 0}, aspectBand() == 1 ? Vec2(0, 0) : DESIGN_IN_TALL_PICTURE);
    design_->setContentSize(DESIGN_SIZE);
}

void MainPage::addTopBar() {
    const float width = getScreenSize().width;
    // Anchored by its bottom at the window's top, the title is just out of sight until slideTopBar
    // brings it down.
    title_ = attach(this, Sprite::createWithSpriteFrameName("titolo_base_home.png"), {0.5f, 0}, pointIn(this, 0.5f, 1));
    scaleToWidth(title_, width);

    // With 0.97 the logo's lowest part, 3% of the window's height, shows even before the bar
    // slides in.
    logo_ = attach(this, Sprite::createWithSpriteFrameName("btn_logo_home.png"), {0.5f, 0},
                   pointIn(this, 0.5f, byAspect(1, 1, 1, 0.97f)));
    scaleToWidth(logo_, byAspect(0.33f, 0.35f, 0.35f, 0.36f) * width);

    auto* settings = KORVO_KidsControlButton2::createWithSpriteFrameName("btn_cfg_home.png");
    scaleToWidth(settings, 0.15f * width);
    settings->setSelectorRelease(this, &MainPage::infoButtonClick);
    settings->setEnabledManageKeyBackOnExit(false);
    settingsButton_ = attach(this, settings, {0.5f, 0}, pointIn(this, 0.1f, 1));
}

void MainPage::addAdButton() {
    adButton_ = attach(this, KORVO_Button::create("btn_adv.png"), {1, 0}, pointIn(this, 1, 1));
    scaleToWidth(adButton_, 0.18f * getScreenSize().width);
    adButton_->setSelectorRelease(this, &MainPage::otherGamesButtonClick);
    // Applies the stored setting right away; the argument is not used.
    onMoreGamesSettingsChanged(nullptr);

    Sprite* placeholder = Sprite::create("advplaceholder.png");
    // One scale for the later pictures too, taken from the placeholder: with a button 200 high and
    // a placeholder 100 high it is 1.22. An advertisement of another height comes out larger or
    // smaller in proportion.
    adScale_ = 0.61f * adButton_->getContentSize().height / placeholder->getContentSize().height;
    showAd(placeholder);
}

void MainPage::addHotspots() {
    const auto add = [this](const char* name, Vec2 position, Room room, Handler handler) {
        return addHotspot(design_, format("btn_%s_home.png", name).c_str(), position, room, handler);
    };
    dryingRack_ = add("dry", {523, 185}, GameManager::DryScene, &MainPage::stendinoPressed);
    ironingBoard_ = add("ironing", {228, 159}, GameManager::IronScene, &MainPage::assestiroPressed);
    washingMachine_ = add("washing", {351, 133}, GameManager::WashScene, &MainPage::lavatricePressed);
    // Bed and poster lead to the same room as the child, as mirror and sink share one, and bathtub
    // and curtain another.
    add("letto", {480, 609}, GameManager::FaceScene, &MainPage::bimboPressed);
    add("poster", {410, 702}, GameManager::FaceScene, &MainPage::bimboPressed);
    mirror_ = add("mirror", {303, 454}, GameManager::SinkScene, &MainPage::portaPressed);
    sink_ = add("sink", {309, 369}, GameManager::SinkScene, &MainPage::portaPressed);
    wardrobe_ = add("wardrobe", {273, 667}, GameManager::BedroomScene, &MainPage::armadioPressed);
    bathtub_ = add("bathtub", {531, 421}, GameManager::BathroomScene, &MainPage::bagnoPressed);
    showerCurtain_ = add("showercurtain", {569, 444}, GameManager::BathroomScene, &MainPage::bagnoPressed);
}

KORVO_Button* MainPage::addHotspot(Node* parent, const char* frame, Vec2 position, Room room, Handler handler) {
    KORVO_Button* hotspot = attach(parent, KORVO_Button::createWithSpriteFrameName(frame), {0.5f, 0.5f}, position);
    // refreshTutorial reads the room back from this tag.
    hotspot->setTag(room);
    hotspot->setSelectorRelease(this, handler);
    return hotspot;
}

void MainPage::addBadges() {
    addBadge(design_, "cestaDrypage_MainPage.png", {0, 1}, {465, 132}, GameManager::Washed);
    // These two badges are children of their hotspots and so follow their movements, while the
    // drying one stands in the house itself.
    addBadge(ironingBoard_, "cestaIronPage_MainPage.png", {0.25f, 0}, {0, 0}, GameManager::Dried);
    addBadge(washingMachine_, "cestaWashpage_MainPage.png", {0.5f, 0}, {0, 0}, GameManager::Dirty);
}

void MainPage::addSigns() {
    // The second value makes up for the strip of the same size that addHousePicture sinks below
    // the window.
    const float ground = byAspect(0.015f, 0.05f, 0.01f, 0.01f);
    parkSign_ = addHotspot(home_, "btn_sign_off_home.png", pointIn(home_, byAspect(0, -0.02f, 0, 0), ground),
                           GameManager::ParkScene, &MainPage::parcoPressed);
    // addHotspot has anchored the sign by its middle; the position is meant for the lower left
    // corner.
    parkSign_->setAnchorPoint({0, 0});
    parkSign_->setScale(SIGN_SCALE);

    warSign_ = addHotspot(home_, "btn_sign2_off_home.png", pointIn(home_, byAspect(0.84f, 0.815f, 0.8f, 0.8f), ground),
                          GameManager::WarScene, &MainPage::warPressed);
    warSign_->setAnchorPoint({1, 0});
    // The scale has to come before the shift, which is measured on the scaled sign.
    warSign_->setScale(SIGN_SCALE);
    const float shift = tutorial_.step() == HouseTutorial::WAR_STEP ? 0.5f : 1;
    warSign_->setPositionX(warSign_->getPositionX() + shift * boxOf(warSign_).width);
}

void MainPage::addCharacter() {
    child_ = game().loadCharacterNode();
    child_->setIsSoundEnabled(false);
    scaleToHeight(child_, 0.135f * home_->getContentSize().height);
    child_->setPosition(541, byAspect(628, 632, 632, 632));
    child_->setSelectorRelease(this, &MainPage::bimboPressed);
    // The child is the tutorial's target for this room, so it carries the room as its tag like a
    // hotspot.
    child_->setTag(GameManager::FaceScene);
    child_->initClippingNode();
    design_->addChild(child_);

    const bool dirty = game().getCharacterIsDirty();
    if (dirty) room::stainChild(child_);
    child_->repeatExpression(dirty ? enExpressionTypes::SadInOut : enExpressionTypes::HappyInOut);
}

void MainPage::addMother() {
    // The mother is angry as long as there is dirty laundry.
    const char* mood = laundryHolds(GameManager::Dirty) ? "Arrabbiata" : "Base";
    const Size board = boxOf(ironingBoard_);
    // Her feet are level with the board's lower edge, and her middle is one board width from its
    // centre, so half a width beyond its right edge.
    attach(design_, Sprite::createWithSpriteFrameName(format("E%d_%s.png", child_->getEtnia(), mood)), {0.5f, 0},
           ironingBoard_->getPosition() + Vec2(board.width, -board.height / 2));
}

void MainPage::updateAndReplaceAdv(float) {
    showAd(KORVO_AdvManager::sharedInstance()->loadCurrentAdvImage());
}

void MainPage::showAd(Sprite* picture) {
    // The button holds one picture at a time, so the previous one goes first.
    adButton_->removeAllChildren();
    attach(adButton_, picture, {0, 0}, pointIn(adButton_, 0.3f, 0.36f))->setScale(adScale_);
}

void MainPage::setup() {
    // This comes before the signs are lowered, so the hand points at where they will stand after
    // rising. It also catches up on visited rooms, which can decide whether the tutorial is over.
    refreshTutorial();
    if (tutorial_.isOver()) livenUp();
    blinkAndLower(parkSign_, "btn_sign_on_home.png");
    blinkAndLower(warSign_, "btn_sign2_on_home.png");
    // The entrance moves by relative distances, so it has to start after the signs have been
    // lowered.
    KORVO_FactoryAnimation::sharedInstance()->runFunctionAfter(1, &MainPage::titleEnter, this);
}

void MainPage::refreshTutorial() {
    tutorial_.catchUp();
    if (tutorial_.isOver()) return;

    HouseTutorial::Targets targets;
    // One target for each room that has a lesson. Two targets with the same tag would overwrite
    // each other, and a missing one would make the lookup of the hand's place throw.
    for (Node* target : std::initializer_list<Node*>{child_, wardrobe_, parkSign_, bathtub_, mirror_, washingMachine_,
                                                     dryingRack_, ironingBoard_, warSign_}) {
        targets[static_cast<Room>(target->getTag())] = target;
    }
    tutorial_.show(this, design_, targets);
    // Outside its own step the park sign is hidden until the tutorial is over.
    parkSign_->setVisible(tutorial_.step() == HouseTutorial::PARK_STEP);
}

void MainPage::livenUp() {
    KORVO_FactoryAnimation::sharedInstance()->runLittleRotationAnimation(logo_, 3, 3, true);
    for (Node* node : std::initializer_list<Node*>{wardrobe_, sink_, dryingRack_, bathtub_, showerCurtain_,
                                                   washingMachine_, ironingBoard_, child_}) {
        KORVO_FactoryAnimation::sharedInstance()->runZoomInOut(node, 0.5f, false);
    }
}

void MainPage::onEnter() {
    // The base handles the zoom's direction, while start below looks at the game's own navigation
    // direction.
    ZoomLayer::onEnter();
    start();
}

void MainPage::start() {
    if (game().getNavigationDirection() == enDirection::Arriving) {
        // Cleared at once, so that entering the page again does not repeat the fade.
        game().setNavigationDirection(enDirection::None);
        // The closed house is added fully opaque on top of the rest, and its fading uncovers the
        // open one.
        addClosedHouse()->runAction(fadeOut(ZOOM_FADE_SECONDS));
        // The logo's edge comes back as it went, with the closed house (see goOutdoors).
        logo_->setOpacity(0);
        logo_->runAction(fadeIn(ZOOM_FADE_SECONDS));
    } else {
        // Popups are left to entries other than a homecoming, which has the fade to show.
        KORVO_PopupManager::sharedInstance()->chooseAndShowPopup();
    }
    game().setMainPageCreated(true);
}

void MainPage::titleEnter() {
    slideTopBar(DOWN);
    raiseSign(parkSign_, HouseTutorial::PARK_STEP);
    raiseSign(warSign_, HouseTutorial::WAR_STEP);
}

void MainPage::titleExit() {
    slideTopBar(UP);
    slide(parkSign_, -SIGN_HIDDEN_DEPTH);
    slide(warSign_, -SIGN_HIDDEN_DEPTH);
}

void MainPage::slideTopBar(float direction) {
    slide(title_, direction);
    // The title moves by exactly its height and ends flush with the window's top; the settings
    // button and the logo go a little further and leave a gap above them.
    slide(settingsButton_, direction * 1.09f);
    slide(adButton_, direction);
    slide(logo_, direction * 1.1f);
}

void MainPage::raiseSign(KORVO_Button* sign, int ownStep) {
    // The height is taken now, before the growing below changes it.
    Action* rise = moveBy(SLIDE_SECONDS, {0, SIGN_RISE * boxOf(sign).height});
    if (tutorial_.isOver()) {
        sign->runAction(rise);
    } else if (tutorial_.step() == ownStep) {
        // A press shrinks the grown sign to its usual size, which may take it from under the finger.
        sign->setDisableCheckTouchInside(true);
        sign->runAction(sequence(rise, easeSineInOut(scaleTo(0.5f, 1.1f)), easeSineInOut(scaleTo(0.5f, 1))));
    }
}

bool MainPage::beginLeaving(Room room) {
    // A refused room leaves leaving_ unset, so another hotspot can still be pressed. Once it is
    // set, a second press during the departure has no effect.
    if (leaving_ || !tutorial_.allows(room)) return false;
    leaving_ = true;
    // This may advance the step, so it has to follow the question above: afterwards the room just
    // pressed may no longer be the allowed one.
    tutorial_.hotspotPressed();
    return true;
}

void MainPage::enterRoom(Room room) {
    if (!beginLeaving(room)) return;
    if (room == GameManager::FaceScene) playSound(TAP_DOWN_SOUND);
    runScene(room, true);
}

void MainPage::goOutdoors(Room place, void (MainPage::*handOver)()) {
    if (!beginLeaving(place)) return;
    // The page stays for the half second of the fade, and its listeners go first so that no
    // further press reaches it.
    dispatcher().removeListenersOf(this, true);
    titleExit();
    Sprite* closedHouse = addClosedHouse();
    closedHouse->setOpacity(0);
    // The hand-over waits for the closed house to be opaque. The bars and signs take the same half
    // second to slide away, so they are gone by then.
    closedHouse->runAction(sequence(fadeIn(ZOOM_FADE_SECONDS), call(this, handOver)));
    // On the longest windows the logo's edge stays in sight, and would vanish at the hand-over.
    logo_->runAction(fadeOut(ZOOM_FADE_SECONDS));
}

void MainPage::zoomOutTo(Room place) {
    game().setNavigationDirection(enDirection::Leaving);
    // ZoomLayer::enableInput turns the key on again when the next page has zoomed out.
    setKeyBackButtonEnabled(false);
    // With this direction startTransaction replaces the scene at once, without a zoom on this
    // page.
    startTransaction(enDirection::Arriving, game().getScene(place, false));
}

Sprite* MainPage::addClosedHouse() {
    return addHousePicture(this, "home2");
}

void MainPage::infoButtonClick(Ref*) {
    // A missing key counts as true, so the newer panel is the default.
    if (store().getBool("PELLWICK_PLUS_UI_ENABLED", true))
        return addChild(KORVO_Plus_Settings_Panel::create(), POPUP_Z);
    // A second press while the layer is open must not add another.
    if (getChildByTag(KORVO_InfoLayer::TAG)) return;
    showInfoLayer();
    // Looked up by tag after the call, because the layer may not have been added. The selector
    // makes the button for other games follow a change of the setting while the page is open.
    if (auto* info = static_cast<KORVO_InfoLayer*>(getChildByTag(KORVO_InfoLayer::TAG))) {
        info->setSelectorMoreGamesChanged(this, &MainPage::onMoreGamesSettingsChanged);
    }
}

void MainPage::otherGamesButtonClick(Ref*) {
    if (store().getBool("PELLWICK_PLUS_UI_ENABLED", true)) {
        addChild(KORVO_Plus_Store_Panel::create(), KORVO_Plus_Store_Panel::Z_ORDER);
    } else {
        addChild(KORVO_Store_Panel::create(), MESSAGE_BOX_Z);
    }
    KORVO_Bridge::sharedBridge()->trackEvent("Store", "MainPage", "Click", 0);
}

void MainPage::onMoreGamesSettingsChanged(Ref*) {
    // The stored flag says disabled, hence the negation.
    adButton_->setVisible(!store().getBool("MOREGAMES_DISABLED"));
}

void MainPage::onBtnBackClick(Ref*) {
    // Pressing back again while the box is up does nothing. After it has been closed it has no
    // place on this page, and a new one is made.
    if (exitBox_ && exitBox_->getParent() == this) return;
    auto* box = KORVO_MessageBox::create(KORVO_LocalizedString("exit", "Really sure to quit?"),
                                         KORVO_MessageBox::PICTURE, KORVO_MessageBox::usualWidthPercent(),
                                         KORVO_MessageBox::OK_PICTURE, KORVO_MessageBox::CANCEL_PICTURE);
    if (!box) return;
    // Confirming is the one answer handled here, and it quits the application.
    box->setYesButtonPressedSelector(this, &MainPage::messageBox_exit_result);
    box->setManageKeyBack(true);
    addChild(box, MESSAGE_BOX_Z);
    exitBox_ = box;
}

void MainPage::messageBox_exit_result(Ref*) {
    stage().quit();
}
