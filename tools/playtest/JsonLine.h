#pragma once

#include <json/json.h>

#include <iostream>

/// Prints the value on one line, with numbers short enough to read, and flushes.
inline void printLine(const Json::Value& value) {
    Json::StreamWriterBuilder oneLine;
    oneLine["indentation"] = "";
    oneLine["precision"] = 4;
    oneLine["emitUTF8"] = true;
    std::cout << Json::writeString(oneLine, value) << std::endl;
}
