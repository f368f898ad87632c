#pragma once

#include <optional>
#include <string>

/// Starts the stand-in content server, from tools/server, as a program that ends when this one does. Gives its address.
std::optional<std::string> startStandInServer();
