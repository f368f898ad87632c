/*
 * Reads members of parsed JSON objects as the numbers, vectors, lists, flags and text that a scene
 * is built from. The public readers look a member up through one helper, give a fallback when it
 * is null, and throw through `require` when it is unusable. Apart from flags and a vector's bare
 * 0, numbers pass through `numberIn` and `checked` as doubles and are narrowed only at the end.
 * Nothing is kept between calls.
 */
#include "engine/physics/SceneValues.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::scene_values {
namespace {

// An absent key gives JsonCpp's shared null value, so one `isNull()` in the caller covers both a
// missing and a null member.
const Json::Value& member(const Json::Value& object, const char* key) {
    require(object.isObject(), "an entry is not an object");
    return object[key];
}

std::string named(const char* key) {
    return std::string("\"") + key + "\"";
}

/// "3f800000" is 1.0: the bits of a float, most significant first.
float fromHex(const std::string& digits, const char* key) {
    uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, bits, 16);
    // Each test catches something else: "3f8" parses to its end but is too short, and "3f80000g"
    // has eight characters but stops after seven.
    require(digits.size() == 8 && error == std::errc() && stop == end, named(key) + " is not a number");
    // The bits may spell an infinity ("7f800000") or a NaN; `checked` refuses both.
    return std::bit_cast<float>(bits);
}

/// Compared as the float that Box2D will hold, so that a limit written in decimals ("1e18") is the limit itself.
double checked(double value, const char* key, float largest) {
    // The first comparison is made in double, so that the cast to float after it stays in range. A
    // NaN fails it too, as it compares false with everything.
    require(std::abs(value) <= FLT_MAX && std::abs(static_cast<float>(value)) <= largest,
            named(key) + " is out of range");
    return value;
}

/// Kept in a double, so that a whole number of a JSON integer is not rounded on its way to an int.
double numberIn(const Json::Value& value, const char* key, float largest = LARGEST_NUMBER) {
    if (value.isString()) return checked(fromHex(value.asString(), key), key, largest);
    require(value.isNumeric(), named(key) + " is not a number");
    return checked(value.asDouble(), key, largest);
}

}  // namespace

void require(bool condition, const std::string& fault) {
    if (!condition) throw SceneFault(fault);
}

float number(const Json::Value& object, const char* key, float missing, float largest) {
    const Json::Value& value = member(object, key);
    // The fallback is returned as it is, without the check against `largest`.
    return value.isNull() ? missing : static_cast<float>(numberIn(value, key, largest));
}

float amount(const Json::Value& object, const char* key, float largest) {
    const float value = number(object, key, 0, largest);
    require(value >= 0, named(key) + " is negative");
    return value;
}

b2Vec2 vector(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    if (value.isNull()) return {0, 0};
    if (value.isNumeric()) {
        require(value.asDouble() == 0, named(key) + " is a number other than 0, not a vector");
        return {0, 0};
    }
    require(value.isObject(), named(key) + " is not a vector");
    // A component left out is 0, so {"y": 2} is (0, 2). A fault in one names the vector first,
    // then "x" or "y".
    return within(named(key), [&] { return b2Vec2(number(value, "x"), number(value, "y")); });
}

std::vector<b2Vec2> vertices(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    if (value.isNull()) return {};
    require(value.isObject(), named(key) + " is not a vertex list");
    const Json::Value& xs = value["x"];
    const Json::Value& ys = value["y"];
    // A list without one of its arrays ends here, as null is not an array; only a wholly missing
    // list counts as empty.
    require(xs.isArray() && ys.isArray() && xs.size() == ys.size(), named(key) + " needs two arrays of one length");
    std::vector<b2Vec2> result;
    for (Json::ArrayIndex i = 0; i < xs.size(); ++i) {
        // A null entry is a fault, not a 0: `numberIn` has no fallback.
        result.push_back({static_cast<float>(numberIn(xs[i], key)), static_cast<float>(numberIn(ys[i], key))});
    }
    return result;
}

int integer(const Json::Value& object, const char* key, int missing, int lowest, int highest) {
    const Json::Value& value = member(object, key);
    if (value.isNull()) return missing;
    require(value.isString() || value.isNumeric(), named(key) + " is not a whole number");
    // As a float, INT_MAX rounds up to 2147483648, so that value still passes here; the range test
    // below, made in double, stops it before the cast to int.
    const double whole = numberIn(value, key, static_cast<float>(INT_MAX));
    require(whole == std::trunc(whole), named(key) + " is not a whole number");
    require(whole >= lowest && whole <= highest,
            named(key) + " is not from " + std::to_string(lowest) + " to " + std::to_string(highest));
    return static_cast<int>(whole);
}

int reference(const Json::Value& object, const char* key, size_t count, const char* what) {
    const int index = integer(object, key);
    // A missing member reads as 0, the first entry, and so is refused when the list is empty. The
    // count is made signed because -1 compared with a `size_t` would turn into a huge number.
    require(index >= -1 && index < static_cast<int64_t>(count),
            named(key) + " refers to " + what + " " + std::to_string(index) + " of " + std::to_string(count));
    return index;
}

bool flag(const Json::Value& object, const char* key, bool missing) {
    const Json::Value& value = member(object, key);
    if (value.isNull()) return missing;
    require(value.isBool() || value.isNumeric(), named(key) + " is not true or false");
    return value.isBool() ? value.asBool() : value.asDouble() != 0;
}

std::string text(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    if (value.isNull()) return {};
    require(value.isString(), named(key) + " is not text");
    return value.asString();
}

const Json::Value& list(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    // Iterating over a null value visits nothing, so callers can loop without a test.
    if (value.isNull()) return value;
    require(value.isArray(), named(key) + " is not a list");
    return value;
}

}  // namespace engine::scene_values
