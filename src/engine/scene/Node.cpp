/*
 * Keeps the scene tree and drives what hangs on it. A node owns its children through a list sorted
 * by depth, and points back at its parent without owning it. Stage events pass from parent to
 * child over copies of that list, since a callback may add, move or remove nodes meanwhile.
 * Actions advance from one shared list of animated nodes, while timers live in the scheduler and
 * are paused when their node leaves the stage.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <optional>

#include "engine/core/Scheduler.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

const std::string UPDATE_KEY = "update";

/// Those with `isAnimated_`, in the order in which they first ran an action; one that goes leaves a null behind.
std::vector<Node*>& animatedNodes() {
    // Allocated and not freed, so that a node destroyed during static teardown still finds a list
    // to leave.
    static auto& nodes = *new std::vector<Node*>;
    return nodes;
}

Transform skewing(Vec2 degrees) {
    // Written column by column, as GLM reads it: a skew x of 45 degrees sends (0, 1) to (1, 1).
    return {1, std::tan(glm::radians(degrees.y)), 0, std::tan(glm::radians(degrees.x)), 1, 0, 0, 0, 1};
}

void uniteContent(const Node& node, const Transform& parentToSpace, std::optional<Rect>& box) {
    const Transform toSpace = parentToSpace * node.getNodeToParentTransform();
    if (const Rect content({0, 0}, node.getContentSize()); !content.isEmpty()) {
        const Rect placed = transformed(content, toSpace);
        box = box ? box->united(placed) : placed;
    }
    for (const Node* child : node.getChildren()) uniteContent(*child, toSpace, box);
}

/// Keeps an object that is being let go until the end of the frame, since it may be the caller.
void linger(Ref* object) {
    object->retain();
    object->autorelease();
}

}  // namespace

Node::~Node() {
    // A child that is held elsewhere outlives this node, and its plain pointer to the parent would
    // dangle.
    for (Node* child : children_) child->parent_ = nullptr;
    if (isAnimated_) *std::ranges::find(animatedNodes(), this) = nullptr;
}

const Transform& Node::getNodeToParentTransform() const {
    if (!transformIsStale_) return transform_;
    const Vec2 pivot = anchor_ * contentSize_.toVec2();

    // The origin is where the pivot lands. For a 100 by 50 box anchored at its middle and placed
    // by its corner at (10, 10), that is (60, 35).
    const Vec2 origin = placedByCorner_ ? position_ + pivot : position_;

    Transform shape = rotation_ == 0 ? IDENTITY : rotation(rotation_);
    // Scaling the columns multiplies by the scale on the right, so points are skewed first, then
    // scaled, then turned.
    shape[0] *= scale_.x;
    shape[1] *= scale_.y;
    if (skew_ != Vec2(0, 0)) shape *= skewing(skew_);
    if (cardTurn_ != 0) {
        shape = cardTurn(cardTurn_, stage().eyeDistance()) * shape;
        transform_ = translation(origin) * shape * translation(-pivot);
    } else {
        // Without perspective, turning about the pivot and then moving it to the origin comes down to the last
        // column, summed in the order that the two products would sum it.
        transform_ = shape;
        transform_[2] = glm::vec3(Vec2(shape[0]) * -pivot.x + Vec2(shape[1]) * -pivot.y + origin, 1);
    }
    transformIsStale_ = false;
    return transform_;
}

Transform Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Rect Node::getBoundingBox() const {
    return transformed(Rect({0, 0}, contentSize_), getNodeToParentTransform());
}

Rect Node::getCascadeBoundingBox() const {
    std::optional<Rect> box;
    uniteContent(*this, IDENTITY, box);
    return box.value_or(getBoundingBox());
}

Color4 Node::getDisplayedColor() const {
    if (!parent_ || !(parent_->cascadesColor_ || parent_->cascadesOpacity_)) return color_;
    const Color4 above = parent_->getDisplayedColor();
    // What the parent does not cascade is replaced by white or 255, which leaves the node's own
    // value as it is. A grandparent's colour therefore arrives only through a parent that cascades
    // colour too.
    return color_ * withAlpha(parent_->cascadesColor_ ? above.rgb() : WHITE, parent_->cascadesOpacity_ ? above.a : 255);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    const RefPtr<Node> held = child;
    child->removeFromParent(Cleanup::No);
    // Set only after the removal, which needs the old parent to find the child and then clears
    // this field.
    child->parent_ = this;
    child->z_ = z;
    insertByDepth(child);
    if (onStage_) child->onEnter();
    // `onEnter` may have moved the child away again. If this node's own entry is not finished yet,
    // its `finishEntry` reaches the child later.
    if (entryFinished_ && child->parent_ == this) child->finishEntry();
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, z);
}

void Node::insertByDepth(Node* child) {
    // Lands behind equals in the list, and so in front of them on screen: a new 0 among 0, 0, 1
    // goes in at index 2. The list must be sorted already.
    children_.insert(std::ranges::upper_bound(children_, child->z_, {}, [](auto& node) { return node->z_; }), child);
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    const auto found = std::ranges::find(children_, child, [](const RefPtr<Node>& node) { return node.get(); });
    if (found == children_.end()) return;
    linger(child);
    // The list lets go before the callbacks run, so a second removal from inside `onExit` finds
    // nothing to do. The parent pointer stays until they are done, so they can still reach the
    // parent.
    children_.erase(found);
    if (child->onStage_) child->onExit();
    if (cleanup == Cleanup::Yes) child->cleanUp();
    // A callback may have given the child to another parent, whose claim must stand.
    if (child->parent_ == this) child->parent_ = nullptr;
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (Node* child : std::vector(children_)) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](auto& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    const RefPtr<Node> held = this;
    // Taken out before the search for its new place, which needs a sorted list. A node in the
    // middle of its removal still has a parent but is no longer listed, and must not be put back.
    if (parent_ && std::erase(parent_->children_, this) > 0) parent_->insertByDepth(this);
}

void Node::onEnter() {
    onStage_ = true;
    listenersPaused_ = false;
    if (hasTimers_) scheduler().setPaused(this, false);
    for (Node* child : std::vector(children_)) {
        // An earlier child's callback may have taken this node off stage, moved this child away or
        // made it enter already.
        if (onStage_ && child->parent_ == this && !child->onStage_) child->onEnter();
    }
}

void Node::finishEntry() {
    if (!onStage_ || entryFinished_) return;
    entryFinished_ = true;
    for (Node* child : std::vector(children_)) child->finishEntry();
    onEnterTransitionFinished();
}

void Node::onExit() {
    onStage_ = false;
    entryFinished_ = false;
    if (hasTimers_) scheduler().setPaused(this, true);
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this && child->onStage_) child->onExit();
    }
}

void Node::cleanUp() {
    stopAllActions();
    if (std::exchange(hasTimers_, false)) scheduler().unscheduleAll(this);
    dispatcher().removeListenersOf(this, false);
    for (Node* child : children_) child->cleanUp();
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action that is already running starts over instead of being listed twice, and
    // `stopAction` keeps it alive between its two places.
    stopAction(action);
    actions_.push_back(action);
    if (!std::exchange(isAnimated_, true)) animatedNodes().push_back(this);
    action->start(this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

Action* Node::getActionByTag(int tag) const {
    const auto found = std::ranges::find(actions_, tag, [](auto& action) { return action->getTag(); });
    return found == actions_.end() ? nullptr : found->get();
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(actions_, action, [](const RefPtr<Action>& running) { return running.get(); });
    if (found == actions_.end()) return;
    linger(action);
    actions_.erase(found);
}

void Node::stopAllActions() {
    while (!actions_.empty()) stopAction(actions_.back());
}

void Node::stepAllActions(float seconds) {
    // What runs in this step is settled first, so that callbacks may start and stop anything. Holding the nodes is
    // enough to keep their actions: a node lets go of one only through `stopAction`, which keeps it to the end of the
    // frame, so neither an action nor its address can be gone before its turn. The list's memory serves the next step.
    static auto& spare = *new std::vector<std::pair<RefPtr<Node>, Action*>>;
    auto due = std::exchange(spare, {});
    // Drops the nulls and the nodes whose actions have all ended, clearing the flag of the latter
    // so that their next `runAction` lists them again.
    std::erase_if(animatedNodes(), [](Node* node) { return !node || !(node->isAnimated_ = !node->actions_.empty()); });
    for (Node* node : animatedNodes()) {
        if (!node->onStage_) continue;
        for (Action* action : node->actions_) due.emplace_back(node, action);
    }
    for (auto& entry : due) {
        // Each node is let go right after its turn, while it is still in the cache.
        const auto [node, action] = std::move(entry);
        // An earlier turn in this step may have stopped the action or taken its node off stage.
        const bool stillRuns = node->onStage_ && node->isRunning(action);
        if (stillRuns && action->step(seconds)) node->stopAction(action);
    }
    due.clear();
    spare = std::move(due);
}

void Node::scheduleUpdate() {
    schedule(UPDATE_KEY, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(UPDATE_KEY);
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
    scheduler().schedule(this, key, interval, Scheduler::Repeat::Forever, std::move(callback));
    adoptTimers();
}

void Node::scheduleOnce(const std::string& key, float delay, std::function<void(float)> callback) {
    scheduler().schedule(this, key, delay, Scheduler::Repeat::Once, std::move(callback));
    adoptTimers();
}

void Node::adoptTimers() {
    hasTimers_ = true;
    // A timer set up off stage waits, paused, until `onEnter` lets it run.
    scheduler().setPaused(this, !onStage_);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(this, key);
}

void Node::visit(DrawList& list, const Transform& parentToWorld) {
    if (visible_) drawWithChildren(list, parentToWorld * getNodeToParentTransform());
}

void Node::drawWithChildren(DrawList& list, const Transform& toWorld) {
    size_t i = 0;
    // Both loops share the index, which works because the children are sorted: with z of -1, 0 and
    // 2, the first is drawn behind the node's own picture and the others over it.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(list, toWorld);
    draw(list, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(list, toWorld);
}

}  // namespace engine
