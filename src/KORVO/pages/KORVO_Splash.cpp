/*
 * Runs the opening as a chain in which each step starts the next: init lays out the paper and a
 * hidden logo, runSplash starts the jingle and the logo, the end of the logo or a timer brings the
 * title picture, and that picture's action sequence starts the music and finally replaces the
 * scene. A broken link would leave the player on the splash, so what does not load is skipped or
 * replaced by a plain node.
 */
#include "KORVO/pages/KORVO_Splash.h"

#include "KORVO/pages/KORVO_GameManager.h"
#include "KORVO/services/KORVO_AudioEngine.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_Notifications.h"
#include "KORVO/widgets/Layout.h"
#include "engine/actions/Transitions.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"

namespace {

enum Depth { PaperDepth, LogoDepth, TitleDepth };

constexpr float LOGO_DESIGN_SIZE = 532;
constexpr float MUSIC_VOLUME = 0.2f;
constexpr int VIDEO_PAUSED = 2;
constexpr int LAST_API_WITHOUT_FADE = 22;
/// A logo whose file says that it plays for longer, or never ends, is cut short there.
constexpr float LONGEST_LOGO_SECONDS = 10;

std::string titlePictureFile() {
    return withAspectSuffix("splash.jpg");
}

void playMusic(const std::string& file, bool loop) {
    KORVO_AudioEngine::sharedInstance()->playBackgroundMusic(file, loop);
    KORVO_AudioEngine::sharedInstance()->setBackgroundMusicVolume(MUSIC_VOLUME);
}

}  // namespace

Scene* KORVO_Splash::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

KORVO_Splash::~KORVO_Splash() {
    // The name is worked out again here and has to match the one that showTitlePicture loaded.
    textures().remove(titlePictureFile());
    notifications().removeAllObservers(this);
}

bool KORVO_Splash::init() {
    if (!Layer::init()) return false;
    notifications().addObserver(this, NOTIFY_EnterForeground, &KORVO_Splash::onEnterForeground);

    // Without its files the splash goes on all the same: a white paper, no logo.
    if (Sprite* paper = Sprite::createOrNull("bg_white.png")) {
        stretchToCover(paper);
        addChild(paper, PaperDepth);
    } else {
        addChild(ColorLayer::create({255, 255, 255, 255}), PaperDepth);
    }

    logo_ = KORVO_SkeletonNode::create("LogoSpine.json", "LogoSpine.atlas");
    if (logo_) {
        const Size window = getContentSize();
        // On a window of 1080 by 1920 with a factor of 0.4 the scale is 0.4 * 1080 / 532, about
        // 0.81.
        logo_->setScale(byAspect(0.3f, 0.4f, 0.4f, 0.4f) * std::min(window.width, window.height) / LOGO_DESIGN_SIZE);
        logo_->setPosition(pointIn(this, 0.5f, 0.4f));
        logo_->setVisible(false);
        addChild(logo_, LogoDepth);
    }

    runAction(sequence(delay(0.5f), call(this, &KORVO_Splash::runSplash)));
    return true;
}

void KORVO_Splash::runSplash() {
    playMusic("logoSoundTrack.mp3", false);
    // With no logo or no such animation there would be no end to wait for, so the title picture
    // follows at once.
    if (!logo_ || !logo_->getSkeleton()->setAnimation(0, "animation", false)) return showTitlePicture();
    logo_->setVisible(true);
    // The listener and the timer lead to the same method; the first one wins and isTitleShown_
    // turns the other away.
    logo_->getSkeleton()->setCompleteListener([this](int) { showTitlePicture(); });
    scheduleOnce("logo", LONGEST_LOGO_SECONDS, [this](float) { showTitlePicture(); });
}

// Loaded while the finished logo stands still, so that it does not delay the first frame.
void KORVO_Splash::showTitlePicture() {
    if (isTitleShown_) return;
    isTitleShown_ = true;
    unschedule("logo");
    Node* picture = Sprite::create(titlePictureFile());
    // The empty layer stands in for the picture because the sequence below, which starts the game,
    // needs a node to run on.
    if (!picture) picture = Layer::create();
    stretchToCover(picture);
    picture->setOpacity(0);
    addChild(picture, TitleDepth);
    // Counted from here, the music starts at 1 second, the picture is opaque at 1.3 and the game
    // starts at 5.8.
    picture->runAction(sequence(delay(1), call(this, &KORVO_Splash::startBackgroundMusic), fadeIn(0.3f), delay(4.5f),
                                call(this, &KORVO_Splash::startGame)));
}

void KORVO_Splash::startBackgroundMusic() {
    if (store().getBool("MUSIC_DISABLED")) {
        // Cuts off whatever is left of the jingle too, which runSplash plays without asking for
        // this setting.
        KORVO_AudioEngine::sharedInstance()->stopBackgroundMusic();
    } else {
        playMusic("maintheme.mp3", true);
    }
}

void KORVO_Splash::startGame() {
    KORVO_GameManager* game = KORVO_GameManager::current();
    stage().replaceScene(game->getScene(game->getMainScene(), false),
                         apiLevel() > LAST_API_WITHOUT_FADE ? fadeTransition(0.5f, WHITE) : nullptr);
}

void KORVO_Splash::onEnterForeground(Ref*) {
    KORVO_Bridge* bridge = KORVO_Bridge::sharedBridge();
    // Only a paused video is resumed; in any other state the player is left as it is.
    if (bridge->getVideoPlayerPlaybackStatus() == VIDEO_PAUSED) bridge->playVideo();
}
