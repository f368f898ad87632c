#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

/// Reading JSON that came from outside. Unlike the library's own accessors, these never throw: a value of the wrong
/// type is converted where that makes sense, and otherwise gives the fallback.
namespace engine::json {

/// Gives nothing, and the reader's messages in `errors`, for text that is malformed or absurdly deep, or, when `whole`,
/// is anything but one JSON value between blanks: a comment, text after the value, or a NUL byte outside a string.
std::optional<Json::Value> parse(std::string_view text, std::string& errors, bool whole = false);

/// On one line when `indentation` is empty.
std::string write(const Json::Value& value, const std::string& indentation = "");

/// These read the member `key` of `object`. `array` gives an empty one for anything but an array.
const Json::Value& array(const Json::Value& object, const char* key);
std::string text(const Json::Value& object, const char* key, const std::string& fallback = "");
int integer(const Json::Value& object, const char* key, int fallback = 0);
bool boolean(const Json::Value& object, const char* key, bool fallback = false);

}  // namespace engine::json
