/*
 * Runs the application's life cycle. Launch settles the stored version, first-run and install-date
 * values, then requests remote content and shows the splash scene; going to the background stops
 * the loop and pauses the audio, and coming back reverses both. Each launch reads the clock once,
 * in minutes, and hands that moment to the helpers, so the times they store agree.
 */
#include "app/AppDelegate.h"

#include "KORVO/pages/KORVO_Splash.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/services/KORVO_Analytics.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_Notifications.h"
#include "KORVO/services/KORVO_UserDefault.h"
#include "KORVO/services/PopupSchedule.h"
#include "engine/platform/Audio.h"
#include "engine/platform/KeyValueStore.h"
#include "game/common/GameManager.h"

namespace {

/// A new version starts the popups' countdowns afresh, so that nobody is asked to rate what they have hardly played.
void noteVersion(int now) {
    const std::string version = KORVO_Bridge::sharedBridge()->getAppVersion();
    // The default "0.0" differs from a real version number, so a fresh install goes through the
    // writes below as well.
    if (version == store().getString("LAST_VERSION_INSTALLED", "0.0")) return;
    store().setString("LAST_VERSION_INSTALLED", version);
    store().setInt(stored::LAST_POPUP_TIME, 0);
    store().setInt(stored::NEXT_POPUP_ID, 0);
    store().setInt(stored::NEXT_VOTE_TIME, now + popups::DAY);
    store().setInt(stored::NEXT_PROMO_TIME, now + 3 * popups::DAY);
    popups::restartCountdowns();
    store().setBool(popups::VOTED, false);
    store().flush();
}

void finishFirstRun(int now) {
    store().setBool("UDEF_FIRSTRUN", false);
    store().setBool("FACEBOOK_OK", false);
    store().setInt(stored::INSTALL_DATE, now);
    KORVO_UserDefault* secrets = KORVO_UserDefault::sharedUserDefault();
    // Only the value "-1" is replaced; another stored id stays as it is.
    if (secrets->getEncryptedStringForKey(analytics::CAMPAIGN_ID) == "-1") {
        secrets->setEncryptedStringForKey(analytics::CAMPAIGN_ID, "");
    }
    store().flush();
}

void ensureInstallDate(int now) {
    // Zero counts as no date. On a first run finishFirstRun has just stored one, so this does
    // nothing; an older install without a date gets the current time.
    if (store().getInt(stored::INSTALL_DATE) != 0) return;
    store().setInt(stored::INSTALL_DATE, now);
    store().flush();
}

void loadRemoteContent() {
    KORVO_AdvManager::sharedInstance()->loadKORVO_Config();
    KORVO_AdvManager::sharedInstance()->loadKORVO_Adv();
}

}  // namespace

AppDelegate::~AppDelegate() {
    audio().shutdown();
}

ContextAttributes AppDelegate::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamples = 0};
}

bool AppDelegate::onLaunch() {
    const int now = clock::minutes();
    // Asked before anything is written, since finishFirstRun sets UDEF_FIRSTRUN to false and the
    // answer is needed twice.
    const bool firstRun = GameManager::isFirstRun();
    // A collection that is made during the first run writes its empty file.
    if (firstRun) makeRef<modelCollection>();
    noteVersion(now);
    if (firstRun) finishFirstRun(now);
    ensureInstallDate(now);

    loadRemoteContent();
    KORVO_Bridge::sharedBridge()->trackInstalledApps();
    // The packaged configuration is set before the splash scene is made, so it is already there
    // for the first page.
    GameManager::sharedInstance()->setCurrentConfig(modelPackConfig::loadPackaged());
    stage().replaceScene(KORVO_Splash::scene());
    return true;
}

void AppDelegate::onEnterBackground() {
    stage().stopLoop();
    audio().pauseAll();
    // Posted last, so observers run with the loop stopped and the audio paused. The return to the
    // foreground likewise posts after both have resumed.
    notifications().post(NOTIFY_EnterBackground);
}

void AppDelegate::onEnterForeground() {
    const int now = clock::minutes();
    // Content fetched exactly a day ago already counts as old; anything newer is kept without a
    // new request.
    if (store().getInt(stored::REMOTE_CONFIG_TIME) <= now - popups::DAY) loadRemoteContent();
    KORVO_Bridge::sharedBridge()->trackInstalledApps();

    stage().startLoop();
    audio().resumeAll();
    store().setInt(stored::ACTIONS_LEFT_AFTER_RETURN, popups::ACTIONS_AFTER_RETURN);
    store().flush();
    notifications().post(NOTIFY_EnterForeground);
}
