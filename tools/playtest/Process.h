#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"

/// The path of the running program.
std::string ownProgram();

/// Adds the arguments that give another playtest these options.
void appendOptions(std::vector<std::string>& command, const Options& options, uint32_t seed);

/// Runs a program to its end and returns its exit status, 1 if it did not exit. Its standard output goes to
/// `outputFile`, when one is named.
int runProgram(const std::vector<std::string>& command, const std::string& outputFile = {});
