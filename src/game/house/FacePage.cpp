/*
 * Builds the character creator and turns presses into changes of looks_, from which the catalogue
 * objects for the child are derived. init takes over the saved child first, because the mirror
 * shows it and the hair buttons depend on its sex and ethnicity; setup comes last, since it lifts
 * panels that must already be in place. The button handlers pass their tags to chooseSex,
 * chooseEtnia and chooseHair, which do nothing while busy_ holds during the drop-in, or when the
 * choice is the present one. The child is saved when the home button is released.
 */
#include "game/house/FacePage.h"

#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/ui/NineSlice.h"
#include "game/common/GameManager.h"

namespace {

// Shares of the panel's width for the four columns: ethnicities and hair styles both count from
// the left, so style 1 takes 0.13.
constexpr float CHOICE_COLUMNS[] = {0.13f, 0.375f, 0.625f, 0.87f};
constexpr float CHOICE_ROW = 0.4f;
constexpr float CHOICE_WIDTH = 0.225f;
constexpr float DROP_SECONDS = 0.66f;

/// On a long screen the mirror has a row of its own; otherwise it stands beside the choice of boy or girl.
bool isCompact() {
    return aspectBand() >= 3;
}

// These three are shares of the window's height.
float margin() {
    return byAspect(0.03125f, 0.03125f, 0.0425f, 0.0625f);
}

float previewShare() {
    return byAspect(0.44f, 0.44f, 0.30f, 0.22f);
}

float sexPanelShare() {
    return isCompact() ? 0.19f : 0.23f;
}

int tagOf(Ref* button) {
    return static_cast<Node*>(button)->getTag();
}

Node* addPanel(Node* page, const std::string& picture, float heightShare, Vec2 anchor) {
    Node* panel = NineSlice::create(picture);
    const Size window = page->getContentSize(), drawn = panel->getContentSize();
    const float height = heightShare * window.height;
    // The width follows the picture's proportions up to 95% of the window. A picture of 700 by 200
    // at height 300 would be 1050 wide, and in a window of 768 it gets 729.6. The size is set
    // instead of a scale, so that children placed by content size see the real one.
    panel->setContentSize({std::min(drawn.width * height / drawn.height, 0.95f * window.width), height});
    panel->setAnchorPoint(anchor);
    page->addChild(panel);
    return panel;
}

void addEmblem(Node* panel, const std::string& picture, float heightShare, Vec2 place) {
    Sprite* emblem = Sprite::create(picture);
    scaleToHeight(emblem, heightShare * panel->getContentSize().height);
    // Anchored by its lower left corner, an emblem of height 0.3 placed at 0.8 ends at 1.1, a
    // tenth of the panel's height above its top edge.
    emblem->setAnchorPoint({0, 0});
    emblem->setPosition(pointIn(panel, place.x, place.y));
    panel->addChild(emblem);
}

/// Lifts the node out of sight, and lets it bounce back to its place after `wait`.
void dropIn(Node* node, float wait, Action* atStart, Action* atEnd = nullptr) {
    // The present position is the landing place, so a node has to be positioned before it is
    // dropped in.
    const Vec2 place = node->getPosition();
    node->setPositionY(1.5f * stage().windowSize().height);
    node->runAction(sequence(delay(wait), atStart, easeBounceOut(moveTo(DROP_SECONDS, place)), atEnd));
}

}  // namespace

bool FacePage::init() {
    if (!KORVO_PageLayer::init()) return false;
    takeOverChild();
    addBackground();
    addPreview();
    addSexPanel();
    addEtniaPanel();
    addHairPanel();
    addCornerButtons();
    setup();
    KORVO_Bridge::sharedBridge()->trackScreen("Face Page");
    return true;
}

void FacePage::takeOverChild() {
    GameManager* game = GameManager::sharedInstance();
    child_ = game->loadCharacterNode();
    looks_.etnia = child_->getEtnia();
    looks_.sex = child_->getIsFemale() ? Looks::GIRL : Looks::BOY;
    // Sex and ethnicity have to be set by now, because the hair style and garment numbers are
    // counted from ids that depend on them.
    looks_.readWornObjects(*game->getCurrentModelCharacter());
}

void FacePage::addBackground() {
    Sprite* background = Sprite::create("sfondo_FacePage.jpg");
    scaleToHeight(background, getScreenSize().height);
    background->setPosition(getscreenMiddle());
    addChild(background);
}

void FacePage::addPreview() {
    const Size screen = getScreenSize();
    const char* picture = isCompact() ? "cella_anteprima_16_9.png" : "cella_anteprima_4_3.png";
    frame_ = Sprite::create(picture);
    scaleToHeight(frame_, previewShare() * screen.height);
    if (frame_->getBoundingBox().size.width > (isCompact() ? 0.7f : 0.35f) * screen.width) {
        scaleToWidth(frame_, 0.35f * screen.width);
    }
    // The frame hangs by its top right corner, so centring it means adding half its width: a frame
    // 600 wide in a window of 1000 has its right edge at 800 and its left at 200.
    const Vec2 centredCorner((screen.width + frame_->getBoundingBox().size.width) / 2,
                             (1 - margin() / 2) * screen.height);
    frame_->setAnchorPoint({1, 1});
    frame_->setPosition(isCompact() ? centredCorner : pointIn(this, 0.95f, 1 - margin()));
    addChild(frame_);

    // The frame's own picture serves as the stencil, so the child is cut off along the mirror's
    // outline.
    Sprite* stencil = Sprite::create(picture);
    stencil->setScale(isCompact() ? 0.975f : 1);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    // With the frame's scale and its centre as origin, the clip lets the child be sized and placed
    // in the unscaled units of the picture, counted from the middle of the glass.
    clip->setScale(frame_->getScale());
    clip->setPosition(frame_->getBoundingBox().centre());
    addChild(clip);
    clip_ = clip;

    const Size glass = frame_->getContentSize();
    scaleToWidth(child_, 0.8f * glass.width);
    child_->setPosition(0, isCompact() ? -0.425f * glass.height : 0);
    clip->addChild(child_);
}

void FacePage::addSexPanel() {
    const Size screen = getScreenSize();
    sexPanel_ = addPanel(this, isCompact() ? "cella_sex_16_9.png" : "cella_sex_4_3.png", sexPanelShare(), {0, 0});
    if (isCompact()) {
        sexPanel_->setPosition((screen.width - sexPanel_->getContentSize().width) / 2,
                               (1 - previewShare() - margin() - sexPanelShare()) * screen.height);
    } else {
        // Beside the mirror, the panel shares its bottom edge, so the preview has to be there
        // first.
        sexPanel_->setPosition((aspectBand() == 1 ? 0.05f : 0.025f) * screen.width, frame_->getBoundingBox().minY());
    }

    addEmblem(sexPanel_, "logo_m_f.png", 0.3f, {0.1f, 0.8f});
    const float width = isCompact() ? 0.3f : 0.45f;
    const Handler choose = &FacePage::btnSessoPressed;
    addChoice(sexPanel_, "sex_M_on.png", "sex_M_off.png", Looks::BOY, {0.25f, 0.45f}, width, choose);
    addChoice(sexPanel_, "sex_F_on.png", "sex_F_off.png", Looks::GIRL, {0.75f, 0.45f}, width, choose);
}

void FacePage::addEtniaPanel() {
    const float share = isCompact() ? 0.15f : 0.19f;
    // The space left under the mirror, the sex panel if that has its own row, and two margins.
    // With shares of 0.30, 0.19 and 0.0425 the top is at 0.425, and a panel of 0.15 is centred at
    // 0.35.
    const float top = 1 - previewShare() - (isCompact() ? sexPanelShare() : 0) - 2 * margin();
    etniaPanel_ = addPanel(this, "cella_etnia.png", share, {0.5f, 0.5f});
    etniaPanel_->setPosition(pointIn(this, 0.5f, top - share / 2));

    addEmblem(etniaPanel_, "logo_mondo.png", 0.35f, {0.025f, 0.75f});
    for (enEtnia etnia = FIRST_ETNIA; etnia <= LAST_ETNIA; ++etnia) {
        addChoice(etniaPanel_, format("etnia_%d_on.png", etnia), format("etnia_%d_off.png", etnia), etnia,
                  {CHOICE_COLUMNS[etnia - FIRST_ETNIA], CHOICE_ROW}, CHOICE_WIDTH, &FacePage::btnEtniaPressed);
    }
}

void FacePage::addHairPanel() {
    hairPanel_ = addPanel(this, "cella_capelli.png", isCompact() ? 0.19f : 0.245f, {0.5f, 0});
    hairPanel_->setPosition(pointIn(this, 0.5f, margin()));
    addEmblem(hairPanel_, "logo-capelli.png", 0.35f, {0.025f, 0.75f});
    reloadButtons();
}

void FacePage::reloadButtons() {
    const char sex = looks_.sex == Looks::GIRL ? 'F' : 'M';
    for (int style = 1; style <= Looks::HAIR_STYLES; ++style) {
        // A girl of ethnicity 2 with style 3 gives "capelli_F_E2_03_btn.png".
        const std::string picture = format("capelli_%c_E%d_0%d_btn.png", sex, looks_.etnia, style);
        // A reference to the slot, so that the new button takes the old one's place in the array.
        // On the first call the slots are null and there is nothing to remove.
        KORVO_Button*& button = hairButtons_[style - 1];
        if (button) button->removeFromParent();
        button = addChoice(hairPanel_, picture, picture, style, {CHOICE_COLUMNS[style - 1], CHOICE_ROW}, CHOICE_WIDTH,
                           &FacePage::btnCapelliPressed);
    }
}

KORVO_Button* FacePage::addChoice(Node* panel, const std::string& normal, const std::string& pressed, int tag,
                                  Vec2 place, float widthShare, Handler handler) {
    KORVO_Button* button = KORVO_Button::create(normal, pressed.c_str(), TAP_DOWN_SOUND);
    scaleToWidth(button, widthShare * panel->getContentSize().width);
    button->setPosition(pointIn(panel, place.x, place.y));
    button->setTag(tag);
    // The choices act on the press, unlike the corner buttons, which act on the release. The
    // handler finds its value in the tag.
    button->setSelectorPressed(this, handler);
    panel->addChild(button);
    return button;
}

void FacePage::addCornerButtons() {
    const Size screen = getScreenSize();
    // Measured to the middle of a button, an inset of 0.7 widths leaves 0.2 widths free at the
    // window's edge.
    const float width = 0.15f * screen.width, inset = 0.7f * width;
    const auto add = [&](const char* picture, float x, Handler handler) {
        KORVO_Button* button = KORVO_Button::create(picture, nullptr, TAP_DOWN_SOUND);
        scaleToWidth(button, width);
        button->setPosition(x, screen.height - inset);
        button->setSelectorRelease(this, handler);
        addChild(button);
        return button;
    };
    homeButton_ = add("home.png", inset, &FacePage::btnHomeReleased);
    // Beside the mirror's centred row there is room in the right corner; otherwise the button
    // follows the home button, which therefore has to exist already.
    randomButton_ =
        add("btn_random.png", isCompact() ? screen.width - inset : homeButton_->getBoundingBox().maxX() + inset,
            &FacePage::btnRandomReleased);
}

// The page fills from the bottom up. The last drop starts after 1.815 seconds and takes 0.66, so
// the choices open after about 2.5 seconds, when endAnim clears busy_.
void FacePage::setup() {
    busy_ = true;
    dropIn(hairPanel_, 0.33f, nullptr);
    dropIn(etniaPanel_, 0.66f, sound(TAP_DOWN_SOUND));
    dropIn(sexPanel_, 0.99f, sound(TAP_DOWN_SOUND));
    dropIn(frame_, 1.32f, sound(TAP_DOWN_SOUND));
    // The clip is a sibling of the frame, not its child, so it needs the same wait to fall
    // together with it.
    dropIn(clip_, 1.32f, nullptr);
    dropIn(randomButton_, 1.65f, sound(TAP_DOWN_SOUND));
    dropIn(homeButton_, 1.815f, sound(TAP_DOWN_SOUND), call(this, &FacePage::endAnim));
}

void FacePage::btnSessoPressed(Ref* button) {
    chooseSex(tagOf(button));
}

void FacePage::btnEtniaPressed(Ref* button) {
    chooseEtnia(tagOf(button));
}

void FacePage::btnCapelliPressed(Ref* button) {
    chooseHair(tagOf(button));
}

void FacePage::btnRandomReleased(Ref*) {
    // These go through the same checks as a press, so a draw that equals the present look changes
    // nothing.
    chooseSex(random::coin() ? Looks::GIRL : Looks::BOY);
    chooseHair(random::integer(1, Looks::HAIR_STYLES));
    chooseEtnia(random::integer(FIRST_ETNIA, LAST_ETNIA));
}

void FacePage::chooseSex(int sex) {
    if (busy_ || sex == looks_.sex) return;
    changed_ = true;
    looks_.sex = sex;
    child_->setIsFemale(sex == Looks::GIRL);
    using namespace category;
    // The head is left out because its id depends on the ethnicity alone. Garments keep their
    // variant number and change to the other sex's id.
    putOn({BODY, EYES, EXPRESSION, HAIR, BOTTOM, TOP, FOOTWEAR});
    reloadButtons();
}

void FacePage::chooseEtnia(enEtnia etnia) {
    if (busy_ || etnia == looks_.etnia) return;
    changed_ = true;
    looks_.etnia = etnia;
    child_->setEtnia(etnia);
    // The game learns of the ethnicity at once, before the child is saved.
    GameManager::sharedInstance()->setCurrentEtnia(etnia);
    using namespace category;
    // Garments are left out, since their ids do not depend on the ethnicity.
    putOn({BODY, HEAD, EYES, EXPRESSION, HAIR});
    reloadButtons();
}

void FacePage::chooseHair(int hair) {
    if (busy_ || hair == looks_.hair) return;
    changed_ = true;
    looks_.hair = hair;
    // The hair buttons stay as they are: their pictures depend on sex and ethnicity, not on the
    // chosen style.
    putOn({category::HAIR});
}

void FacePage::putOn(std::initializer_list<int> categories) {
    for (const int idCategory : categories) {
        // An id of 0 means that no garment of this kind is worn, and there is nothing to exchange.
        if (const int id = looks_.objectId(idCategory)) child_->loadObject(id, idCategory);
    }
}

void FacePage::btnHomeReleased(Ref*) {
    if (isLeaving()) return;
    GameManager* game = GameManager::sharedInstance();
    game->saveCharacter(child_);
    // changed_ is not set back when the child returns to its first look, so trying something on
    // counts as a change. A visit without one keeps the dirt and the session's clothes.
    if (changed_) {
        game->setCharacterIsDirty(false);
        game->resetVestitiSessione();
        KORVO_Bridge::sharedBridge()->trackEvent("FacePage", "Character", looks_.analyticsLabel(), 0);
    }
    runScene(GameManager::MainScene, true);
}
