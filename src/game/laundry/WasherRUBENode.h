#pragma once

#include "KORVO/Engine.h"
#include "engine/physics/b2dRUBENode.h"

class b2RevoluteJoint;
struct b2FixtureDef;

/// The washing machine's drum: a motor turns it, and garments and bubbles tumble in it.
class WasherRUBENode : public b2dRUBENode {
public:
    /// The drum's width, in world units.
    static constexpr float DIAMETER = 7.6f;
    static constexpr int BUSY_TAG = 128;

    /// Empty until `loadWorld`. A scene that would not load leaves the drum without a world: the calls below then
    /// keep their timing and ids but move nothing, and there is no drum picture.
    static WasherRUBENode* create() { return makeAndInit<WasherRUBENode>(); }
    std::string getFilename() const override { return "lavatrice.json"; }
    bool allowPinchZoom() const { return false; }

    /// Both take a few seconds, during which further calls to either are ignored. Draining removes what has come in
    /// since the last fill began.
    void fillWasher(Color3 color);
    void emptiesWasher();
    bool getIsBusy() const { return hasAction(BUSY_TAG); }

    void runWasher();
    void stopWasher();

    /// Drops a garment in and gives its id. `size` is its radius in points of a window 768 wide.
    int addDress(float size, const std::string& file);
    /// Nothing for a garment that is not in the drum.
    void removeDress(int id);

    /// The picture of the "cestello", the drum, or null without a scene. Its rotation keeps counting past 360.
    Sprite* getCestelloSprite() const { return cestelloSprite_; }
    void setCestelloSprite(Sprite* sprite) { cestelloSprite_ = sprite; }

protected:
    /// Refuses a scene without the body and the revolute joint "puleggia" (the pulley) or the image "cestello".
    bool afterLoadProcessing(PhysicsScene& scene) override;
    void worldCleared() override;

private:
    void addBubble();
    void drainOne();
    b2Body* addBall(Vec2 position, float radius, b2FixtureDef material);
    void removeBall(b2Body* body);

    WeakPtr<Sprite> cestelloSprite_;
    int insideOrder_ = 0;  // The drum picture's render order.
    b2RevoluteJoint* motorJoint_ = nullptr;
    Color3 bubbleColor_ = WHITE;
    std::vector<b2Body*> bodies_;  // Null where the body has gone.
    size_t nextBubbleToRemove_ = 0;
    std::map<int, b2Body*> dresses_;
    int nextDressId_ = 0;
};
