#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

class b2Body;
class b2Joint;
class b2World;

namespace Json {
class Value;
}

namespace engine {

/// A picture of the scene, on a body or fixed in the world. Lengths are world units; the angle is in radians,
/// anticlockwise.
struct PhysicsImage {
    std::string name;
    /// The picture's own name: the last part of the path that the scene gives.
    std::string file;
    /// Null for a picture that stays where it is.
    b2Body* body = nullptr;
    /// The picture's height.
    float scale = 1;
    /// Stretches its width; 0 is taken as 1.
    float aspectScale = 1;
    float angle = 0;
    /// In the body's space, or the world's when there is no body.
    Vec2 centre{0, 0};
    float opacity = 1;
    /// Mirrored left to right.
    bool flip = false;
    /// Lower draws first.
    int renderOrder = 0;
    Color4 colorTint{255, 255, 255, 255};
};

/// A Box2D world built from a scene that the physics editor exported, with the names that the scene gives; the format
/// is in assets/README.md. Either the whole scene is built or none of it.
class PhysicsScene {
public:
    /// Null, with one line in the log naming `file` and the fault, when the text is not a scene that Box2D can take.
    static std::unique_ptr<PhysicsScene> parse(const std::string& text, const std::string& file);
    /// The same for a packaged file, which may also be missing.
    static std::unique_ptr<PhysicsScene> load(const std::string& file);
    ~PhysicsScene();

    b2World& world() { return *world_; }
    /// In the scene's order.
    const std::vector<PhysicsImage>& images() const { return images_; }
    /// The first of that name, or null; names need not be unique.
    b2Body* getBodyByName(const std::string& name) const;
    b2Joint* getJointByName(const std::string& name) const;

    /// Destroys the body with its pictures, its joints and the gears that those joints drive.
    void destroyBody(b2Body* body);

private:
    template <class T>
    using Named = std::vector<std::pair<std::string, T*>>;

    explicit PhysicsScene(const Json::Value& root);

    void addBody(const Json::Value& description);
    void addFixture(b2Body& body, const Json::Value& description);
    void addJoints(const Json::Value& descriptions);
    b2Joint* makeJoint(const Json::Value& description);
    b2Joint* makeGear(const Json::Value& description, const std::vector<b2Joint*>& made);
    void addImage(const Json::Value& description);
    void destroyGearsOn(const b2Body* body);

    std::unique_ptr<b2World> world_;
    Named<b2Body> bodies_;
    Named<b2Joint> joints_;
    std::vector<PhysicsImage> images_;
};

}  // namespace engine
