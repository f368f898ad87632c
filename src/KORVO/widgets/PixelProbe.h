#pragma once

#include "KORVO/Engine.h"

/// The colour that the node and its children, alone, draw at a point of the node's own space. Where that cannot be
/// found out, the answer is a colour that does not count as transparent.
Color4 probeColor(Node& node, Vec2 local);

inline bool isTransparent(Color4 color) {
    return color == Color4{0, 0, 0, 0};
}
