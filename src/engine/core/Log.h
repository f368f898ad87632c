#pragma once

#include <functional>
#include <string>
#include <vector>

/// One line a message on standard error. Safe from any thread.
namespace engine::log {

void info(const std::string& tag, const std::string& message);
void error(const std::string& tag, const std::string& message);

/// Reports a picture, frame, animation, font or sound that could not be loaded, once by name, with why when there is
/// a reason to give.
void missingAsset(const std::string& name, const std::string& reason = {});
std::vector<std::string> missingAssets();

/// Sends the lines elsewhere; an empty function brings standard error back.
void setSink(std::function<void(const std::string& line)> sink);

}  // namespace engine::log
