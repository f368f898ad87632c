#include "engine/physics/PhysicsScene.h"

#include <box2d/box2d.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/SceneJoints.h"
#include "engine/physics/SceneShapes.h"
#include "engine/physics/SceneValues.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace engine {
namespace {

using namespace scene_values;

/// Far beyond what a drum or any scene drawn by hand needs, and small enough that reading it takes no time.
constexpr uintmax_t LARGEST_SCENE = 4 << 20;

std::string tooLarge(uintmax_t size) {
    return std::to_string(size) + " bytes, more than the " + std::to_string(LARGEST_SCENE) + " that a scene may have";
}

/// The mass that the fixtures with a density give, summed as Box2D sums it: about the body's origin.
struct MassSums {
    float mass = 0;
    b2Vec2 moment{0, 0};
    float inertia = 0;

    void add(const b2Shape& shape, float density) {
        b2MassData part;
        shape.ComputeMass(&part, density);
        mass += part.mass;
        moment += part.mass * part.center;
        inertia += part.I;
    }
    b2MassData data() const { return {mass, mass > 0 ? (1 / mass) * moment : b2Vec2(0, 0), inertia}; }
};

/// What Box2D keeps of a mass's inertia once it takes the centre's share, in single floats as it does.
float ownInertia(const b2MassData& mass) {
    return mass.I - mass.mass * b2Dot(mass.center, mass.center);
}

/// The inertia about the origin to give Box2D for a body free to turn, which it asserts keeps some about the centre.
/// Far from the body's origin, the centre's share is so large that the rounding of that subtraction can eat all of a
/// small true inertia (a box 5000 units out, say); such a body keeps the least that survives the rounding.
float turningInertia(const b2MassData& mass, bool drawn) {
    const double x = mass.center.x, y = mass.center.y;
    const double share = mass.mass * (x * x + y * y);
    const double own = mass.I - share;
    require(drawn || own > 0, "a body has no inertia to turn by");
    float inertia = static_cast<float>(share + std::max(own, 8 * b2_epsilon * share));
    for (int ulp = 0; ulp < 8 && !(ownInertia({mass.mass, mass.center, inertia}) > b2_epsilon * inertia); ++ulp)
        inertia = std::nextafter(inertia, INFINITY);
    const float kept = ownInertia({mass.mass, mass.center, inertia});
    require(std::isfinite(inertia) && kept > 0 && std::isfinite(1 / kept), "a body has no inertia to turn by");
    return inertia;
}

b2BodyType bodyType(int type) {
    require(type >= b2_staticBody && type <= b2_dynamicBody, "a body of unknown type " + std::to_string(type));
    return static_cast<b2BodyType>(type);
}

std::string ordinal(const char* what, Json::ArrayIndex index) {
    return std::string(what) + " " + std::to_string(index);
}

template <class Read>
void forEach(const Json::Value& root, const char* key, Read read) {
    const Json::Value& entries = list(root, key);
    for (Json::ArrayIndex i = 0; i < entries.size(); ++i) within(ordinal(key, i), [&] { read(entries[i]); });
}

/// "../images/drum.png" is the packaged picture "drum.png".
std::string lastPart(const std::string& path) {
    return path.substr(path.find_last_of("/\\") + 1);
}

Color4 tint(const Json::Value& description) {
    const Json::Value& channels = description["colorTint"];
    if (channels.isNull()) return {255, 255, 255, 255};
    require(channels.isArray() && channels.size() == 4, "\"colorTint\" is not four numbers");
    uint8_t bytes[4];
    for (Json::ArrayIndex i = 0; i < 4; ++i) {
        require(channels[i].isNumeric(), "\"colorTint\" is not four numbers");
        bytes[i] = static_cast<uint8_t>(std::clamp(channels[i].asDouble(), 0.0, 255.0));
    }
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

/// A dynamic body's mass: the file's, when it gives one other than 0, in place of what the fixtures give. Its inertia
/// is about the body's origin, as Box2D takes it.
std::optional<b2MassData> massOf(const b2BodyDef& definition, const Json::Value& description, const MassSums& sums) {
    b2MassData mass = sums.data();
    const bool drawn = amount(description, "massData-mass", LARGEST_MASS) == 0;
    if (!drawn) {
        mass = {amount(description, "massData-mass", LARGEST_MASS), vector(description, "massData-center"),
                amount(description, "massData-I", LARGEST_INERTIA)};
    }
    if (definition.type != b2_dynamicBody) return std::nullopt;
    require(mass.mass == 0 || std::isfinite(1 / mass.mass), "a body's mass is too small");
    if (!definition.fixedRotation && mass.I > 0) mass.I = turningInertia(mass, drawn);
    return mass;
}

b2FixtureDef material(const Json::Value& description) {
    b2FixtureDef material;
    material.density = amount(description, "density");
    material.friction = amount(description, "friction");
    material.restitution = amount(description, "restitution");
    material.isSensor = flag(description, "sensor");
    material.filter.categoryBits = static_cast<uint16>(integer(description, "filter-categoryBits", 0x0001, 0, 0xFFFF));
    material.filter.maskBits = static_cast<uint16>(integer(description, "filter-maskBits", 0xFFFF, 0, 0xFFFF));
    material.filter.groupIndex = static_cast<int16>(integer(description, "filter-groupIndex", 0, INT16_MIN, INT16_MAX));
    return material;
}

template <class T>
T* first(const std::vector<std::pair<std::string, T*>>& named, const std::string& name) {
    const auto found = std::ranges::find(named, name, &std::pair<std::string, T*>::first);
    return found == named.end() ? nullptr : found->second;
}

bool joins(b2Joint* joint, const b2Body* body) {
    return joint->GetBodyA() == body || joint->GetBodyB() == body;
}

}  // namespace

std::unique_ptr<PhysicsScene> PhysicsScene::parse(const std::string& text, const std::string& file) {
    try {
        require(text.size() <= LARGEST_SCENE, tooLarge(text.size()));
        std::string errors;
        const std::optional<Json::Value> root = json::parse(text, errors, true);
        // The reader's messages hold its own words and at most a number of the file.
        require(root.has_value(), "not JSON: " + oneLine(errors));
        require(root->isObject(), "not an object");
        return std::unique_ptr<PhysicsScene>(new PhysicsScene(*root));
    } catch (const SceneFault& fault) {
        // What a fault quotes of the file was made printable where it was quoted.
        log::error("physics", file + ": " + fault.what());
    } catch (const Json::Exception& fault) {
        // Each value is checked for its type before it is read, so this is a fault of the loader's; still no reason
        // to stop the game.
        log::error("physics", file + ": " + fault.what());
    }
    return nullptr;
}

std::unique_ptr<PhysicsScene> PhysicsScene::load(const std::string& file) {
    std::string fault;
    if (const auto text = files::read(file, LARGEST_SCENE, fault)) return parse(*text, file);
    log::missingAsset(file, fault);
    return nullptr;
}

PhysicsScene::PhysicsScene(const Json::Value& root) : world_(std::make_unique<b2World>(vector(root, "gravity"))) {
    world_->SetAllowSleeping(flag(root, "allowSleep"));
    world_->SetAutoClearForces(flag(root, "autoClearForces"));
    world_->SetWarmStarting(flag(root, "warmStarting"));
    world_->SetContinuousPhysics(flag(root, "continuousPhysics"));
    world_->SetSubStepping(flag(root, "subStepping"));
    forEach(root, "body", [this](const Json::Value& body) { addBody(body); });
    addJoints(list(root, "joint"));
    forEach(root, "image", [this](const Json::Value& image) { addImage(image); });
}

PhysicsScene::~PhysicsScene() = default;

b2Body* PhysicsScene::getBodyByName(const std::string& name) const {
    return first(bodies_, name);
}

b2Joint* PhysicsScene::getJointByName(const std::string& name) const {
    return first(joints_, name);
}

void PhysicsScene::destroyBody(b2Body* body) {
    destroyGearsOn(body);
    std::erase_if(joints_, [body](const auto& entry) { return joins(entry.second, body); });
    std::erase_if(bodies_, [body](const auto& entry) { return entry.second == body; });
    std::erase_if(images_, [body](const PhysicsImage& image) { return image.body == body; });
    world_->DestroyBody(body);
}

// Box2D would leave a gear pointing at a joint that has gone with one of its bodies.
void PhysicsScene::destroyGearsOn(const b2Body* body) {
    for (b2Joint* next = world_->GetJointList(); next;) {
        b2Joint* joint = std::exchange(next, next->GetNext());
        if (joint->GetType() != e_gearJoint) continue;
        auto* gear = static_cast<b2GearJoint*>(joint);
        if (!joins(gear->GetJoint1(), body) && !joins(gear->GetJoint2(), body)) continue;
        std::erase_if(joints_, [gear](const auto& entry) { return entry.second == gear; });
        world_->DestroyJoint(gear);
    }
}

void PhysicsScene::addBody(const Json::Value& description) {
    b2BodyDef definition;
    definition.type = bodyType(integer(description, "type"));
    definition.position = vector(description, "position");
    definition.angle = number(description, "angle");
    definition.linearVelocity = vector(description, "linearVelocity");
    definition.angularVelocity = number(description, "angularVelocity");
    definition.linearDamping = amount(description, "linearDamping");
    definition.angularDamping = amount(description, "angularDamping");
    definition.gravityScale = number(description, "gravityScale", 1);
    definition.bullet = flag(description, "bullet");
    definition.fixedRotation = flag(description, "fixedRotation");
    definition.awake = flag(description, "awake");
    definition.allowSleep = flag(description, "allowSleep", true);

    // Everything is checked before the body exists, so that a fault leaves no body behind to name.
    std::vector<std::pair<b2FixtureDef, scene_shapes::Shapes>> fixtures;
    MassSums sums;
    forEach(description, "fixture", [&](const Json::Value& fixture) {
        auto& [made, shapes] = fixtures.emplace_back(material(fixture), scene_shapes::read(fixture));
        for (const auto& shape : shapes) {
            if (made.density > 0) sums.add(*shape, made.density);
        }
    });
    const std::string name = text(description, "name");
    const std::optional<b2MassData> mass = massOf(definition, description, sums);

    b2Body* body = world_->CreateBody(&definition);
    bodies_.emplace_back(name, body);
    for (auto& [made, shapes] : fixtures) {
        // Box2D would work out the mass after each fixture, and assert on what it cannot hold; `mass` has been
        // checked and goes in once they are all there.
        const float density = std::exchange(made.density, 0.0f);
        for (const auto& shape : shapes) {
            made.shape = shape.get();
            body->CreateFixture(&made)->SetDensity(density);
        }
    }
    if (mass) body->SetMassData(&*mass);
}

/// Gears come last, since they name the joints that they couple.
void PhysicsScene::addJoints(const Json::Value& descriptions) {
    std::vector<b2Joint*> made(descriptions.size(), nullptr);
    const auto isGear = [](const Json::Value& joint) { return text(joint, "type") == "gear"; };
    for (const bool gears : {false, true}) {
        for (Json::ArrayIndex i = 0; i < descriptions.size(); ++i) {
            const Json::Value& joint = descriptions[i];
            within(ordinal("joint", i), [&] {
                if (isGear(joint) == gears) made[i] = gears ? makeGear(joint, made) : makeJoint(joint);
            });
        }
    }
    for (Json::ArrayIndex i = 0; i < descriptions.size(); ++i)
        joints_.emplace_back(within(ordinal("joint", i), [&] { return text(descriptions[i], "name"); }), made[i]);
}

b2Joint* PhysicsScene::makeJoint(const Json::Value& description) {
    const int a = reference(description, "bodyA", bodies_.size(), "body");
    const int b = reference(description, "bodyB", bodies_.size(), "body");
    require(a >= 0 && b >= 0 && a != b, "a joint needs two bodies");
    return scene_joints::make(*world_, description, bodies_[a].second, bodies_[b].second);
}

b2Joint* PhysicsScene::makeGear(const Json::Value& description, const std::vector<b2Joint*>& made) {
    b2GearJointDef gear;
    for (const auto& [key, coupled] : {std::pair{"joint1", &gear.joint1}, std::pair{"joint2", &gear.joint2}}) {
        const int index = reference(description, key, made.size(), "joint");
        *coupled = index < 0 ? nullptr : made[index];
        require(*coupled && (coupled[0]->GetType() == e_revoluteJoint || coupled[0]->GetType() == e_prismaticJoint),
                "a gear couples two revolute or prismatic joints");
    }
    gear.bodyA = gear.joint1->GetBodyB();
    gear.bodyB = gear.joint2->GetBodyB();
    require(gear.bodyA != gear.bodyB, "a gear's joints turn one body");
    require(gear.bodyA->GetType() == b2_dynamicBody && gear.bodyB->GetType() == b2_dynamicBody,
            "a gear turns a body that cannot move");
    gear.ratio = number(description, "ratio");
    gear.collideConnected = flag(description, "collideConnected");
    return world_->CreateJoint(&gear);
}

void PhysicsScene::addImage(const Json::Value& description) {
    const int body = reference(description, "body", bodies_.size(), "body");
    const b2Vec2 centre = vector(description, "center");
    const float aspectScale = number(description, "aspectScale");
    const float scale = number(description, "scale");
    require(scale > 0, "an image's scale is not above 0");
    images_.push_back({.name = text(description, "name"),
                       .file = lastPart(text(description, "file")),
                       .body = body < 0 ? nullptr : bodies_[body].second,
                       .scale = scale,
                       .aspectScale = aspectScale == 0 ? 1 : aspectScale,
                       .angle = number(description, "angle"),
                       .centre = {centre.x, centre.y},
                       .opacity = number(description, "opacity", 1),
                       .flip = flag(description, "flip"),
                       .renderOrder = integer(description, "renderOrder"),
                       .colorTint = tint(description)});
}

}  // namespace engine
