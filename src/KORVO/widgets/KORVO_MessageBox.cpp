/*
 * Builds a modal message from a stretched picture, a wrapped label and up to two buttons, slides
 * it in and reports answers through selectors. The label fixes the layout: `buildBox` grows the
 * box to fit it, and `addButtons` grows the box again and places the buttons from the label's
 * position. A button answer, or a countdown that ends without a text, leads to
 * `runCloseAnimationAndRemove`, which ignores a box that is already closing.
 */
#include "KORVO/widgets/KORVO_MessageBox.h"

#include "KORVO/widgets/KORVO_Button.h"
#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/ui/NineSlice.h"

namespace {

constexpr float FONT_SIZE = 36;
constexpr float GAP_ABOVE_BUTTONS = 36;
constexpr float TIMEOUT_DIP = 48;
constexpr int TIMEOUT_TEXT_SECONDS = 4;

}  // namespace

float KORVO_MessageBox::usualWidthPercent() {
    return isLandscape() ? 40 : 60;
}

KORVO_MessageBox* KORVO_MessageBox::create(const std::string& text, const std::string& image, float widthPercent,
                                           const char* yesImage, const char* noImage, float labelXPercent,
                                           float labelYPercent) {
    auto* message = make<KORVO_MessageBox>();
    // Set before `buildBox`, because `resizeBox` places the label from it.
    message->labelPlace_ = Vec2(labelXPercent, labelYPercent) / 100.0f;
    if (!message->init() || !message->buildBox(text, image)) return nullptr;
    if (yesImage && !message->addButtons(yesImage, noImage)) return nullptr;
    // Scaled last, so that the layout above is in the picture's own units.
    scaleToWidth(message->box_, widthPercent / 100 * message->getScreenSize().width);
    message->setTag(TAG);
    return message;
}

KORVO_MessageBox* KORVO_MessageBox::create(const std::string& text, const std::string& image, float widthPercent,
                                           float labelXPercent, float labelYPercent) {
    return create(text, image, widthPercent, nullptr, nullptr, labelXPercent, labelYPercent);
}

bool KORVO_MessageBox::buildBox(const std::string& text, const std::string& image) {
    box_ = NineSlice::create(image);
    if (!box_) return false;
    const Size picture = box_->getContentSize();
    label_ = KORVO_LabelTTF::create(text, FONT_TREBUCHET_BOLD, FONT_SIZE, true, {0.9f * picture.width, 0});
    if (!label_) return false;
    box_->addChild(label_);
    // The picture counts as having room for one line, so only the height beyond that is added: a
    // picture 200 high with a label of 108 becomes 200 + 108 - 36 = 272.
    resizeBox(picture.height + label_->getContentSize().height - FONT_SIZE);
    addChild(box_);
    return true;
}

void KORVO_MessageBox::resizeBox(float height) {
    box_->setContentSize({box_->getContentSize().width, height});
    label_->setPosition(pointIn(box_, labelPlace_.x, labelPlace_.y) + Vec2(0, label_->verticalOffset));
}

// Makes room below the label and keeps label and buttons centred together. A box of 272 with
// buttons of 80 grows to 352; a label of 108 at its middle, 176, rises by (80 + 36) / 2 to 234,
// and the buttons go to 234 - 94 - 36 = 104.
bool KORVO_MessageBox::addButtons(const char* yesImage, const char* noImage) {
    auto* yes = KORVO_Button::create(yesImage);
    auto* no = noImage ? KORVO_Button::create(noImage) : nullptr;
    if (!yes || (noImage && !no)) return false;

    const Size box = box_->getContentSize();
    const float buttonHeight = yes->getContentSize().height;
    resizeBox(box.height + buttonHeight);
    label_->setPositionY(label_->getPositionY() + (buttonHeight + GAP_ABOVE_BUTTONS) / 2);
    const float y = label_->getPositionY() - (label_->getContentSize().height + buttonHeight) / 2 - GAP_ABOVE_BUTTONS;

    yes->setPosition(box.width * (no ? 0.72f : 0.5f), y);
    yes->setSelectorRelease(this, &KORVO_MessageBox::onBtnYesClick);
    box_->addChild(yes);
    if (no) {
        no->setPosition(box.width * 0.28f, y);
        no->setSelectorRelease(this, &KORVO_MessageBox::onBtnNoClick);
        box_->addChild(no);
    }
    return true;
}

void KORVO_MessageBox::onEnter() {
    ModalLayer::onEnter();
    box_->setPosition(belowTheScreen());
    slideIn(box_, getscreenMiddle(), USUAL_ELASTIC_PERIOD);
}

void KORVO_MessageBox::onExit() {
    handBackKeyToParent();
    ModalLayer::onExit();
}

void KORVO_MessageBox::onKeyReleased(Key key) {
    // The key does nothing while the box is sliding or bouncing, since those are actions of
    // `box_`.
    if (key == Key::Back && manageKeyBack_ && box_->getNumberOfRunningActions() == 0) onBtnNoClick(nullptr);
}

void KORVO_MessageBox::setMessage(const std::string& text) {
    label_->setString(text);
}

void KORVO_MessageBox::answer(const Selector& selector) {
    if (isClosing()) return;  // Two fingers can hold both buttons.
    selector(this);
    runCloseAnimationAndRemove();
}

void KORVO_MessageBox::runCloseAnimationAndRemove() {
    if (isClosing()) return;
    // Drops a countdown that still runs on this node, or `timeIsUp` could come while the box
    // slides out.
    stopAllActions();
    for (Node* child : box_->getChildren()) {
        if (auto* button = dynamic_cast<KORVO_Button*>(child)) button->setEnabled(false);
    }
    slideOutAndRemove(box_, belowTheScreen());
    reportClosing();
}

void KORVO_MessageBox::setAutoCloseDelay(int seconds, const char* timeoutText, bool okOnTimeout) {
    timeoutText_ = timeoutText ? std::optional<std::string>(timeoutText) : std::nullopt;
    okOnTimeout_ = okOnTimeout;
    runAction(sequence(delay(static_cast<float>(seconds)), call([this] { timeIsUp(); })));
}

void KORVO_MessageBox::timeIsUp() {
    // Without a text the timeout selector is not called.
    if (!timeoutText_) return runCloseAnimationAndRemove();
    // Copied first, since the selector may call `setAutoCloseDelay` and so replace the member.
    const std::string text = *timeoutText_;
    timeoutSelector_(this);
    setMessage(text);
    playSound(SPRING_SOUND);
    box_->runAction(sequence(moveTo(0.1f, getscreenMiddle() - Vec2(0, TIMEOUT_DIP)),
                             easeElasticOut(moveTo(0.8f, getscreenMiddle()), USUAL_ELASTIC_PERIOD)));
    // Needs the new text's height, so it follows `setMessage`: a box of 272 and a text of 72 give
    // 136 + 72 = 208.
    resizeBox(box_->getContentSize().height / 2 + label_->getContentSize().height);

    if (okOnTimeout_) {
        addButtons(OK_PICTURE, nullptr);
    } else {
        // The null text makes the next `timeIsUp` close the box.
        setAutoCloseDelay(TIMEOUT_TEXT_SECONDS, nullptr, false);
    }
}
