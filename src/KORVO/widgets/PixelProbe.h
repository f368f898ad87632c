#pragma once

#include <optional>

#include "KORVO/Engine.h"

/// The colour that the node and its children, alone, draw at a point of the node's own space. Where that cannot be
/// found out, the answer is a colour that does not count as transparent.
Color4 probeColor(Node& node, Vec2 local);
/// Lets go of the pixel that `probeColor` keeps, which belongs to the window of then. For tests, which open many
/// windows in one process.
void releaseProbe();

/// What a node and its children, alone, draw over a box of the node's own space, read back at once: for many
/// questions, each of which would otherwise wait for the graphics card.
class DrawnPixels {
public:
    DrawnPixels(Node& node, const Rect& box);
    /// False outside the box; true everywhere in it when the pixels could not be read.
    bool showsAt(Vec2 local) const;

private:
    Rect box_;
    std::optional<Image> image_;
};

inline bool isTransparent(Color4 color) {
    return color == Color4{0, 0, 0, 0};
}
