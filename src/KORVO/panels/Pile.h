#pragma once

#include "KORVO/Engine.h"

/// A node of a fixed width that is filled from the bottom up, and is as high as what it holds.
class Pile : public Node {
public:
    static Pile* create(float width) {
        auto* pile = make<Pile>();
        pile->setContentSize({width, 0});
        return pile;
    }

    float width() const { return getContentSize().width; }
    float top() const { return getContentSize().height; }
    void addSpace(float height) { setContentSize({width(), top() + height}); }

    /// Both put a node, already scaled, `gap` above the top. They choose its anchor.
    void addCentred(Node* node, float gap) { addAt(node, width() / 2, 0.5f, gap); }
    void addLeft(Node* node, float x, float gap) { addAt(node, x, 0, gap); }

    /// Puts a node level with the middle of one that has been added, and ends it at `x`.
    void addBeside(Node* node, const Node* neighbour, float x) {
        node->setAnchorPoint({1, 0.5f});
        node->setPosition(x, neighbour->getBoundingBox().midY());
        addChild(node);
    }

private:
    void addAt(Node* node, float x, float anchorX, float gap) {
        const float height = node->getBoundingBox().size.height;
        node->setAnchorPoint({anchorX, 0.5f});
        node->setPosition(x, top() + gap + height / 2);
        addChild(node);
        addSpace(gap + height);
    }
};
