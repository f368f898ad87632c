#include "app/Startup.h"

#include "app/AppDelegate.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

using namespace engine;

namespace {

constexpr const char* GAME_NAME = "Splotchly";

}  // namespace

std::unique_ptr<Runtime> startUp(const Options& options, Audience audience, std::string& error) {
    const std::string folder =
        options.dataDirectory.empty() ? files::userDataDirectory(GAME_NAME) : options.dataDirectory;
    if (!files::setWritableDirectory(folder)) {
        error = "cannot write to the data folder \"" + folder + "\"; choose another with --data-dir";
        return nullptr;
    }
    setLanguageCode(options.language);
    audio().setSilent(audience == Audience::Tool);

    return Runtime::open(std::make_unique<AppDelegate>(), {GAME_NAME, options.size, audience == Audience::Tool}, error);
}
