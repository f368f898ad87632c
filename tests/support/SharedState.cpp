#include "support/SharedState.h"

#include <gtest/gtest.h>

#include <random>

#include "KORVO/pages/KORVO_PopupManager.h"
#include "KORVO/remote/KORVO_AdvManager.h"
#include "KORVO/remote/KORVO_NewsletterProvider.h"
#include "KORVO/services/KORVO_AudioEngine.h"
#include "KORVO/services/KORVO_Bridge.h"
#include "KORVO/services/KORVO_LocalizedString.h"
#include "KORVO/widgets/PixelProbe.h"
#include "engine/actions/Animation.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Java.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Workers.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Stage.h"
#include "game/common/GameManager.h"
#include "game/common/ZoomLayer.h"
#include "playtest/GameRun.h"
#include "playtest/Process.h"

extern char** environ;

using namespace engine;

namespace {

std::map<std::string, std::string> environmentNow() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const size_t equals = text.find('=');
        if (equals != text.npos) variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

void restoreEnvironment(const std::map<std::string, std::string>& variables) {
    for (const auto& [name, value] : environmentNow()) {
        if (!variables.contains(name)) unsetenv(name.c_str());
    }
    for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
}

/// A test's hooks may hold what it has let go of, so they go first. What runs is ended before what it uses is let go,
/// and what holds pictures before the caches and the renderer, while the test's window is still the one that they were
/// made for.
void endWhatRuns() {
    log::setSink({});
    clock::setSource({});
    files::setWriteCall({});
    stopWorkers();
    discardMainThreadTasks();
    stage().clear();
    audio().shutdown();
    discardMainThreadTasks();
}

void dropTheFrameworksAndTheGamesState() {
    GameManager::resetSharedInstance();
    KORVO_AdvManager::resetSharedInstance();
    KORVO_NewsletterProvider::resetInstance();
    *KORVO_PopupManager::sharedInstance() = {};
    *KORVO_AudioEngine::sharedInstance() = {};
    KORVO_Bridge::setSharedBridge(nullptr);
    ZoomLayer::currentDirection = ZoomLayer::enDirection::None;
    resetLocalizedStrings();
    drainAutoreleasePool();
}

void dropTheEnginesState() {
    stage() = {};
    dispatcher() = {};
    scheduler() = {};
    animations() = {};
    spriteFrames() = {};
    textures() = {};
    releaseProbe();
    drainAutoreleasePool();
    renderer() = {};
    audio() = {};
    http() = {};
    Font::forgetFailures();
}

void putBackTheSettings() {
    closeStore();
    files::forgetWritableDirectory();
    files::setAssetOverlay("");
    log::forgetReportedAssets();
    random::seed(std::mt19937::default_seed);
    setLanguageCode("");
    java::setAside();
}

}  // namespace

void runInAProcessOfItsOwn() {
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    if (tests.test_to_run_count() == 1) return;
    const testing::TestInfo& test = *tests.current_test_info();
    const TemporaryFolder folder;
    const std::string output = folder.path() + "/output";
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    EXPECT_EQ(runProgram({ownProgram(), "--gtest_filter=" + name}, output), 0) << files::read(output).value_or("");
    GTEST_SKIP() << "it has run in a process of its own";
}

SharedState::SharedState() : settings_(buildSettings()), apiLevel_(apiLevel()), environment_(environmentNow()) {}

SharedState::~SharedState() {
    endWhatRuns();
    dropTheFrameworksAndTheGamesState();
    dropTheEnginesState();
    putBackTheSettings();
    buildSettings() = settings_;
    setApiLevel(apiLevel_);
    restoreEnvironment(environment_);
    resumeWorkers();
}
