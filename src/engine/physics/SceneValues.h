#pragma once

#include <box2d/b2_math.h>
#include <json/value.h>

#include <cfloat>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

/// The value encodings of the physics editor's scene export. Each reader takes a member of an object and throws a
/// `SceneFault` for a value that is present but unusable; a member that is missing (or null) gives the fallback.
namespace engine::scene_values {

/// What is wrong with a scene, in a few words that a log line can carry.
struct SceneFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const std::string& fault);

/// Runs `read`, and puts `where` in front of the fault that it throws, so that a fault says where it lies.
template <class Read>
auto within(const std::string& where, Read read) {
    try {
        return read();
    } catch (const SceneFault& fault) {
        throw SceneFault(where + ", " + fault.what());
    }
}

/// Larger magnitudes are refused. Box2D multiplies a few numbers of the file at a time in single floats as it steps (a
/// density by an area makes a mass, which meets a speed, a restitution and a friction in a contact), and a product
/// beyond their range turns the whole world into NaN.
inline constexpr float LARGEST_NUMBER = 1e6f;
/// A mass and an inertia that the file gives may be as large as the largest numbers could make them.
inline constexpr float LARGEST_MASS = 1e18f;
inline constexpr float LARGEST_INERTIA = 1e30f;
/// A motor's strength or a friction joint's only caps an impulse, and any finite one will do.
inline constexpr float ANY_NUMBER = FLT_MAX;

/// A JSON number, or the eight hexadecimal digits of a 32-bit float. Never NaN or infinite, nor beyond `largest`.
float number(const Json::Value& object, const char* key, float missing = 0, float largest = LARGEST_NUMBER);
/// The same, and not below 0: what Box2D takes for an amount, such as a friction, a restitution, a density, a damping,
/// a spring's frequency and damping ratio, a length or a strength. Box2D's sums turn a negative one into NaN or worse
/// (the square root of a negative friction, a spring that pushes the harder the faster it goes, a contact that pulls a
/// body into what it touches).
float amount(const Json::Value& object, const char* key, float largest = LARGEST_NUMBER);
/// {"x": X, "y": Y}, or the bare 0.
b2Vec2 vector(const Json::Value& object, const char* key);
/// {"x": [...], "y": [...]}, the two arrays of one length.
std::vector<b2Vec2> vertices(const Json::Value& object, const char* key);
/// A whole number from `lowest` to `highest`, written as a number or as the eight hexadecimal digits of a float.
int integer(const Json::Value& object, const char* key, int missing = 0, int lowest = INT_MIN, int highest = INT_MAX);
/// A whole number from -1 (none) to `count` - 1; `what` names the list, for the fault.
int reference(const Json::Value& object, const char* key, size_t count, const char* what);
bool flag(const Json::Value& object, const char* key, bool missing = false);
std::string text(const Json::Value& object, const char* key);
/// An array of objects; empty when missing.
const Json::Value& list(const Json::Value& object, const char* key);

}  // namespace engine::scene_values
