#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node that is placed by its corner, and scales and turns about its middle.
/// Its input handlers are called once a subclass attaches a listener, as with `TouchListener::forwardingTo(this)`.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return makeAndInit<Layer>(); }

    /// The second phase of creation, for subclasses to extend.
    virtual bool init() { return true; }

    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onKeyPressed(Key) {}
    virtual void onKeyReleased(Key) {}
};

/// The root of what is on stage.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color);

protected:
    void draw(DrawList& list, const Transform& toWorld) override;
};

}  // namespace engine
