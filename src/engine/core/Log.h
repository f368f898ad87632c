#pragma once

#include <functional>
#include <string>
#include <vector>

/// One line a message on standard error. Safe from any thread.
namespace engine::log {

void info(const std::string& tag, const std::string& message);
void error(const std::string& tag, const std::string& message);

/// Reports a picture, frame, animation, font or sound that could not be loaded, once by name.
void missingAsset(const std::string& name);
std::vector<std::string> missingAssets();
/// Has each asset reported again, as at the start of the program. For tests, which share one process.
void forgetMissingAssets();

/// Sends the lines elsewhere; an empty function brings standard error back.
void setSink(std::function<void(const std::string& line)> sink);

}  // namespace engine::log
