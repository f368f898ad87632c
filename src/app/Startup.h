#pragma once

#include "app/Options.h"
#include "engine/Runtime.h"

/// Whether a person plays, or a tool: off screen and without sound.
enum class Audience { Person, Tool };

/// A file lost or cut short would fail only when a page needs it, so the whole installation is judged at once. The
/// index of pictures is read meanwhile, and one that is damaged at its own size would lay every picture out wrong: the
/// pictures use it as it was read here. False, with the one line that stops the start in `error`, for either fault.
bool checkInstallation(std::string& error);

/// The start-up hook: sets the device up as the options say, makes the application delegate and opens the window.
/// The game has not launched yet. Null, with the reason in `error`, when it cannot start.
std::unique_ptr<engine::Runtime> startUp(const Options& options, Audience audience, std::string& error);
