#include "support/SharedState.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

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
    Font::forgetLoaded();
}

/// The window keeps its context for as long as the process, since caches hold its textures to the end; here they are
/// gone, and each test's window with them. The GL driver stays loaded for the next, as it does in the game.
void closeTheWindow() {
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (!context) return;
    [[maybe_unused]] static const bool driverKept = SDL_GL_LoadLibrary(nullptr) == 0;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GL_MakeCurrent(nullptr, nullptr);
    SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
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
    const testing::TestInfo& test = *tests.current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    // Alone, it runs here the first time; a repeat finds the process as the first run left it.
    static auto& ranHere = *new std::set<std::string>;
    if (tests.test_to_run_count() == 1 && ranHere.insert(name).second) return;
    const TemporaryFolder folder;
    const std::string output = folder.path() + "/output";
    const int status = runProgram({ownProgram(), "--gtest_filter=" + name}, output);
    const std::string said = files::read(output).value_or("");
    EXPECT_TRUE(status == 0 && said.find("[  PASSED  ] 1 test.") != said.npos) << said;
    GTEST_SKIP() << "it has run in a process of its own";
}

SharedState::SharedState() : settings_(buildSettings()), apiLevel_(apiLevel()), environment_(environmentNow()) {}

SharedState::~SharedState() {
    endWhatRuns();
    dropTheFrameworksAndTheGamesState();
    dropTheEnginesState();
    closeTheWindow();
    putBackTheSettings();
    buildSettings() = settings_;
    setApiLevel(apiLevel_);
    restoreEnvironment(environment_);
    resumeWorkers();
}
