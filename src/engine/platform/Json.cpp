/*
 * Parses, writes and reads JSON through the JsonCpp library. `parse` runs the library's reader
 * and, for a whole text, then scans for the bytes that the reader lets through. The accessors
 * fetch their value through `member` and test its type before converting it, so that a wrong type
 * ends in the fallback rather than in an exception.
 */
#include "engine/platform/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <memory>

#include "engine/core/Text.h"

namespace engine::json {
namespace {

constexpr int MAX_DEPTH = 64;

// Indexing a value that is neither an object nor null throws, hence the test. A missing key gives
// null too.
const Json::Value& member(const Json::Value& object, const char* key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

// Null is left out on purpose: the library would convert it to 0, false or an empty text, where
// the fallback is wanted.
bool isNumberOrBool(const Json::Value& value) {
    return value.isNumeric() || value.isBool();
}

/// The first byte outside a string that JSON never has there but the library reads past: a "/", which begins a comment
/// that it takes in some places, or a NUL, at which it stops as at the end of the text.
std::optional<size_t> strayByte(std::string_view text) {
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that the quote in `\"` does not end the string.
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '/' || c == '\0') {
            return i;
        }
    }
    return std::nullopt;
}

/// In the reader's own form.
std::string strayByteError(std::string_view text, size_t at) {
    const std::string_view before = text.substr(0, at);
    const size_t line = std::ranges::count(before, '\n') + 1;
    const size_t column = at - (before.find_last_of('\n') + 1) + 1;
    const char* what = text[at] ? "A comment, which JSON does not have." : "A NUL byte outside a string.";
    return format("* Line %zu, Column %zu\n  %s\n", line, column, what);
}

}  // namespace

std::optional<Json::Value> parse(std::string_view text, std::string& errors, bool whole) {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = whole;
    builder["stackLimit"] = MAX_DEPTH;
    // This only drops comments; the reader still accepts them, which is why `strayByte` is needed.
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) return std::nullopt;
        // Done after the reader has accepted the text, since the scan relies on strings being
        // properly closed.
        const std::optional<size_t> stray = whole ? strayByte(text) : std::nullopt;
        if (!stray) return root;
        errors = strayByteError(text, *stray);
    } catch (const Json::Exception& exception) {
        // Nesting past `MAX_DEPTH` arrives here, as the reader throws for it instead of returning
        // false.
        errors = exception.what();
    }
    return std::nullopt;
}

std::string write(const Json::Value& value, const std::string& indentation) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

const Json::Value& array(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    return value.isArray() ? value : Json::Value::nullSingleton();
}

std::string text(const Json::Value& object, const char* key, const std::string& fallback) {
    const Json::Value& value = member(object, key);
    // Numbers and booleans become text, as in "12" or "true"; null, arrays and objects give the
    // fallback.
    return value.isString() || isNumberOrBool(value) ? value.asString() : fallback;
}

int integer(const Json::Value& object, const char* key, int fallback) {
    const Json::Value& value = member(object, key);
    // 2.7 is cut to 2, while 3000000000 does not fit an int and gives the fallback.
    return isNumberOrBool(value) && value.isConvertibleTo(Json::intValue) ? value.asInt() : fallback;
}

bool boolean(const Json::Value& object, const char* key, bool fallback) {
    const Json::Value& value = member(object, key);
    // A number other than 0 is true. The string "true" is not converted.
    return isNumberOrBool(value) ? value.asBool() : fallback;
}

}  // namespace engine::json
