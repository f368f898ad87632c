#pragma once

#include <map>

#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Sprite.h"

class b2MouseJoint;

namespace engine {

/// Runs a scene of the physics editor and keeps a sprite on each of its pictures. One world unit is one unit of the
/// node's own space. A finger drags the dynamic body that it lands on.
class b2dRUBENode : public Node {
public:
    virtual bool init();

    /// Places the world's origin at `offset` in the parent, and builds the scene of `getFilename` in place of any
    /// earlier one. False, leaving no world and no sprite, when the file cannot be used or `afterLoadProcessing`
    /// refuses it; one line in the log then names the file and the fault.
    bool loadWorld(Vec2 offset, float scale);
    virtual std::string getFilename() const = 0;

    /// Null until a scene has loaded.
    b2World* getWorld() const { return scene_ ? &scene_->world() : nullptr; }
    /// The first of that name, or null.
    Sprite* getSpriteByImageName(const std::string& name) const;

    /// Adds a sprite, looking as the caller made it, that follows the image's body and goes with it, drawn by the
    /// image's render order.
    void addImage(Sprite* sprite, const PhysicsImage& image);
    /// Destroys the body and removes its sprites. A finger that was dragging it lets go.
    void removeBodyFromWorld(b2Body* body);

    void update(float seconds) override;

protected:
    /// Called once the whole scene stands, its sprites included. A subclass that finds the scene unfit for it
    /// answers `refuseScene(fault)`.
    virtual bool afterLoadProcessing(PhysicsScene& /*scene*/) { return true; }
    bool refuseScene(const std::string& fault) const;
    /// Called when the world and its sprites have gone, before another scene loads or after one is refused, so that
    /// a subclass lets go of what it held in them.
    virtual void worldCleared() {}

private:
    struct ImageRecord {
        RefPtr<Sprite> sprite;
        PhysicsImage image;

        void follow() const;
    };

    void clearWorld();
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void letGo(const Touch& touch);

    std::unique_ptr<PhysicsScene> scene_;
    std::vector<ImageRecord> images_;
    b2Body* ground_ = nullptr;            // What the fingers' joints hold on to.
    std::map<int, b2MouseJoint*> grips_;  // By finger.
};

}  // namespace engine
