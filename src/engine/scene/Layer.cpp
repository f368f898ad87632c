/*
 * Sizes each layer to the window once, at construction, and draws a colour layer as a single fill
 * of its box, in the colour that its ancestors' cascading leaves it.
 */
#include "engine/scene/Layer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(stage().windowSize());
    setAnchorPoint({0.5f, 0.5f});
    setPlacedByCorner(true);
}

ColorLayer* ColorLayer::create(Color4 color) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    return layer;
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld) {
    list.addFill(toWorld, Rect({0, 0}, getContentSize()), getDisplayedColor());
}

}  // namespace engine
