#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class b2Body;
class b2Joint;
class b2World;

namespace Json {
class Value;
}

namespace engine {

/// A picture that rides on a body. Lengths are world units; the angle is in radians, anticlockwise.
struct PhysicsImage {
    std::string name;
    std::string file;
    /// Null for a picture that stays where it is.
    b2Body* body = nullptr;
    /// The picture's height.
    float scale = 1;
    /// Stretches its width.
    float aspectScale = 1;
    float angle = 0;
    /// In the body's space.
    Vec2 centre{0, 0};
    float opacity = 1;
    bool flip = false;
};

/// A Box2D world built from a scene file, with the names that the file gives. The format is in assets/README.md.
class PhysicsScene {
public:
    /// Null, with the reason logged, when the text is not a sound scene.
    static std::unique_ptr<PhysicsScene> parse(const std::string& text);
    /// The same for a packaged file, which may also be missing.
    static std::unique_ptr<PhysicsScene> load(const std::string& file);
    ~PhysicsScene();

    b2World& world() { return *world_; }
    /// The file's pictures, from back to front.
    const std::vector<PhysicsImage>& images() const { return images_; }
    /// Null when nothing has that name, or no longer.
    b2Body* getBodyByName(const std::string& name) const;
    b2Joint* getJointByName(const std::string& name) const;

    /// Destroys the body with its pictures, its joints and the gears that those joints drive.
    void destroyBody(b2Body* body);

private:
    explicit PhysicsScene(const Json::Value& root);

    void addBody(const Json::Value& description);
    void addJoint(const Json::Value& description);
    void addImage(const Json::Value& description);
    b2Joint* makeRevoluteJoint(const Json::Value& description);
    b2Joint* makeGearJoint(const Json::Value& description);
    void destroyGearsOn(const b2Body* body);

    std::unique_ptr<b2World> world_;
    std::map<std::string, b2Body*> bodies_;
    std::map<std::string, b2Joint*> joints_;
    std::vector<PhysicsImage> images_;
};

}  // namespace engine
