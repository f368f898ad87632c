#pragma once

#include "app/Options.h"
#include "engine/Runtime.h"

/// Whether a person plays, or a tool: off screen and without sound.
enum class Audience { Person, Tool };

/// The start-up hook: sets the device up as the options say, makes the application delegate and opens the window.
/// The game has not launched yet. Null, with the reason in `error`, when it cannot start.
std::unique_ptr<engine::Runtime> startUp(const Options& options, Audience audience, std::string& error);
