#pragma once

#include <optional>
#include <string>

/// Starts the stand-in content server, from tools/server, as a program that ends when this one does. Gives its address.
std::optional<std::string> startStandInServer();
/// Gives the server that this program started an order (see tools/server/main.cpp), and waits until it holds. False
/// when there is no such server, or it did not take the order.
bool tellStandInServer(const std::string& order);
