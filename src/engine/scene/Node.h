#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Listener.h"

namespace engine {

class DrawList;

/// Whether a removed node and its descendants lose their actions, timers and scene-graph listeners.
enum class Cleanup { Yes, No };

/// A thing in the scene: a box of its content size, placed in its parent's box by its anchor point.
/// Its actions, timers and scene-graph listeners run only while it is on stage.
class Node : public Ref {
public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    // Placement. Positions count from the bottom left of the parent's box; angles are degrees, clockwise.
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { place(position_, position); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }

    /// In fractions of the content size.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { place(anchor_, anchor); }
    /// When set, the position is that of the box's corner; scaling and turning still go about the anchor.
    void setPlacedByCorner(bool byCorner) { place(placedByCorner_, byCorner); }

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { place(contentSize_, size); }

    /// The horizontal scale.
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { place(scale_, Vec2(x, y)); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { place(rotation_, degrees); }
    float getSkewX() const { return skew_.x; }
    float getSkewY() const { return skew_.y; }
    void setSkewX(float degrees) { place(skew_.x, degrees); }
    void setSkewY(float degrees) { place(skew_.y, degrees); }
    /// A turn in perspective about the upright axis through the anchor, as of a card being flipped.
    float getCardTurn() const { return cardTurn_; }
    void setCardTurn(float degrees) { place(cardTurn_, degrees); }

    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return transformed(point, getNodeToWorldTransform()); }
    Vec2 convertToNodeSpace(Vec2 world) const { return transformed(world, inverted(getNodeToWorldTransform())); }
    /// The upright box around the content, in the parent's space.
    virtual Rect getBoundingBox() const;
    /// The same, around the content of this node and of all its descendants.
    Rect getCascadeBoundingBox() const;

    // Looks.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// On stage and visible, as are all its ancestors.
    bool isShown() const { return onStage_ && visible_ && (!parent_ || parent_->isShown()); }
    Color3 getColor() const { return color_.rgb(); }
    void setColor(Color3 color) { color_ = withAlpha(color, color_.a); }
    uint8_t getOpacity() const { return color_.a; }
    void setOpacity(uint8_t opacity) { color_.a = opacity; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    /// Colour and opacity with what the ancestors pass down.
    Color4 getDisplayedColor() const;

    // Labels for the node's users.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::any& getUserData() const { return userData_; }
    void setUserData(std::any data) { userData_ = std::move(data); }

    // The tree. A null child, as from a picture that did not load, is ignored; one with a parent is moved here.
    void addChild(Node* child) { addChild(child, child ? child->z_ : 0); }
    virtual void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes) { removeChild(getChildByTag(tag), cleanup); }
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    /// A removed node lasts until the end of the frame at least, so it can be added somewhere else.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    Node* getParent() const { return parent_; }
    /// From back to front.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;
    int getLocalZOrder() const { return z_; }
    /// A change puts the node in front of the siblings that have this z already.
    void setLocalZOrder(int z);

    // The stage. Overrides of `onEnter` and `onExit` call these, which pass the event on to the children.
    // A node counts as on stage while its children enter, and no longer while they exit.
    bool isOnStage() const { return onStage_; }
    virtual void onEnter();
    virtual void onExit();
    /// Follows `onEnter` once the scene's transition, if any, is over.
    virtual void onEnterTransitionFinished() {}

    // Actions. One started during a step first advances in the next. A null action is ignored.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    /// Null when no action of that tag is running.
    Action* getActionByTag(int tag) const;
    bool hasAction(int tag) const { return getActionByTag(tag) != nullptr; }
    bool isRunning(const Action* action) const {
        return std::ranges::any_of(actions_,
                                   [action](const RefPtr<Action>& running) { return running.get() == action; });
    }
    size_t getNumberOfRunningActions() const { return actions_.size(); }
    void stopAction(Action* action);
    /// Stops the oldest action of that tag.
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();

    // Timers. They fire after the step's actions; scheduling a key again replaces its timer.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}
    void schedule(const std::string& key, float interval, std::function<void(float)> callback);
    void scheduleOnce(const std::string& key, float delay, std::function<void(float)> callback);
    void unschedule(const std::string& key);

    /// Adds this node and its descendants to the list, when visible. `parentToWorld` places the parent's box.
    void visit(DrawList& list, const Transform& parentToWorld);

protected:
    /// Adds the node's own picture, given in its own space.
    virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/) {}
    /// Children behind, `draw`, children in front. Override to wrap them all in a clip or an effect.
    virtual void drawWithChildren(DrawList& list, const Transform& toWorld);

private:
    friend class Dispatcher;
    friend class Stage;

    static void stepAllActions(float seconds);
    void finishEntry();
    void cleanUp();
    void insertByDepth(Node* child);
    void adoptTimers();

    template <class T>
    void place(T& field, const T& value) {
        field = value;
        transformIsStale_ = true;
    }

    // What every step and every frame read comes first, close together; the rest follows.
    std::vector<RefPtr<Action>> actions_;
    bool onStage_ = false;
    bool isAnimated_ = false;  // In the list that `stepAllActions` walks.
    bool visible_ = true;
    mutable bool transformIsStale_ = true;
    bool placedByCorner_ = false;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool entryFinished_ = false;

    Vec2 position_{0, 0};
    float rotation_ = 0;
    float cardTurn_ = 0;
    Vec2 scale_{1, 1};
    Vec2 skew_{0, 0};
    Vec2 anchor_{0, 0};
    Size contentSize_;
    Color4 color_{255, 255, 255, 255};
    int z_ = 0;
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    mutable Transform transform_;

    bool hasTimers_ = false;
    bool listenersPaused_ = false;
    int tag_ = NO_TAG;
    std::any userData_;
    std::vector<RefPtr<Listener>> listeners_;
};

}  // namespace engine
