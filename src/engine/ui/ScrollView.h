#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    /// After every change of the content offset, whatever made it.
    virtual void scrollViewDidScroll(ScrollView*) {}
    /// The engine's own scroll view does not zoom.
    virtual void scrollViewDidZoom(ScrollView*) {}
};

/// A window onto larger content, which one finger drags and which glides on and springs back from its ends.
/// It is placed by its bottom left corner, and its children go into its container.
class ScrollView : public Layer {
public:
    enum class Direction { None = -1, Horizontal, Vertical, Both };

    ScrollView();
    static ScrollView* create(Size viewSize);
    /// The content starts as large as the view.
    bool initWithViewSize(Size viewSize);

    Node* getContainer() const { return container_; }
    using Node::addChild;
    void addChild(Node* child, int z) override { container_->addChild(child, z); }

    Size getViewSize() const { return viewSize_; }
    void setViewSize(Size size) { viewSize_ = size; }
    /// The size of what scrolls, not of the view.
    void setContentSize(Size size) override;
    /// Around the view.
    Rect getBoundingBox() const override;

    /// Where the content's bottom left corner is in the view: 0 or below, unless the content is the smaller.
    Vec2 getContentOffset() const { return container_->getPosition(); }
    /// Takes any offset as it is, and stops a glide.
    void setContentOffset(Vec2 offset);
    /// Shows the top of the content.
    void scrollToTop() { setContentOffset({getContentOffset().x, minOffset().y}); }

    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    /// Whether the content can be pulled past its ends. On at first.
    void setBounceable(bool bounces) { bounces_ = bounces; }
    /// Not owned: it must outlive the view or be taken away.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    /// On at first.
    void setSwallowTouches(bool swallows) { listener_->swallows = swallows; }
    /// The fixed priority of the listener that calls the touch handlers; 0, as at first, follows the scene graph.
    void setTouchPriority(int priority);
    bool isDragging() const { return finger_.has_value(); }

    /// Refuses a touch outside the view, a second finger, and any touch while hidden or disabled.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// Puts the content back within its ends at once.
    void onTouchCancelled(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    void drawWithChildren(DrawList& list, const Transform& toWorld) override;

private:
    Rect view() const { return {{0, 0}, viewSize_}; }
    /// 1 for each axis that scrolls, 0 for the other.
    Vec2 axes() const;
    Vec2 minOffset() const;
    /// The nearest offset that is not past an end.
    Vec2 withinEnds(Vec2 offset) const;
    void moveContent(Vec2 offset);
    void advance(float seconds);
    void glide(float seconds);
    void abandonDrag();

    RefPtr<Node> container_;
    RefPtr<TouchListener> listener_;
    ScrollViewDelegate* delegate_ = nullptr;
    Size viewSize_;
    Direction direction_ = Direction::Both;
    int touchPriority_ = 0;
    bool bounces_ = true;
    bool touchEnabled_ = true;

    std::optional<int> finger_;
    Vec2 fingerPoint_{0, 0};
    Vec2 draggedThisStep_{0, 0};
    Vec2 velocity_{0, 0};
    bool gliding_ = false;
};

}  // namespace engine
