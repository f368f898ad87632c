/*
 * Brings the real game up in two stages: the constructor starts the runtime on a data folder, and
 * the first call of player() launches the game and plays one frame. Failure at either stage is
 * thrown.
 */
#include "playtest/GameRun.h"

#include <filesystem>

#include "app/Startup.h"
#include "engine/core/Random.h"
#include "engine/scene/Stage.h"
#include "game/common/GameManager.h"

using namespace engine;

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "splotchly-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

GameRun::GameRun(Options options, uint32_t seed) : options_(std::move(options)), seed_(seed) {
    if (options_.dataDirectory.empty()) options_.dataDirectory = emptyFolder_.path();
    random::seed(seed);
    std::string error;
    runtime_ = startUp(options_, Audience::Tool, error);
    if (!runtime_) throw std::runtime_error(error);
}

Player& GameRun::player() {
    if (player_) return *player_;
    player_ = std::make_unique<Player>(*runtime_);
    if (!runtime_->launch()) throw std::runtime_error("the game could not launch");
    player_->frame();
    return *player_;
}

bool GameRun::openPage(int type) {
    // Called for its effect: the game must be launched, and player_ set, before a scene can be
    // replaced.
    player();
    Scene* scene = GameManager::sharedInstance()->getScene(type, false);
    if (!scene) return false;
    stage().replaceScene(scene);
    player_->frame();
    return true;
}

void GameRun::quit() {
    // The player goes first, as it was built on the runtime.
    player_.reset();
    runtime_.reset();
}
