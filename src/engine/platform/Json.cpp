#include "engine/platform/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace engine::json {
namespace {

constexpr int MAX_DEPTH = 64;

const Json::Value& member(const Json::Value& object, const char* key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

bool isNumberOrBool(const Json::Value& value) {
    return value.isNumeric() || value.isBool();
}

}  // namespace

std::optional<Json::Value> parse(std::string_view text, std::string& errors, bool whole) {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = whole;
    builder["stackLimit"] = MAX_DEPTH;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, &errors)) return root;
    } catch (const Json::Exception& exception) {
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
    return value.isString() || isNumberOrBool(value) ? value.asString() : fallback;
}

int integer(const Json::Value& object, const char* key, int fallback) {
    const Json::Value& value = member(object, key);
    return isNumberOrBool(value) && value.isConvertibleTo(Json::intValue) ? value.asInt() : fallback;
}

bool boolean(const Json::Value& object, const char* key, bool fallback) {
    const Json::Value& value = member(object, key);
    return isNumberOrBool(value) ? value.asBool() : fallback;
}

}  // namespace engine::json
