#pragma once

#include "KORVO/Engine.h"

/// What the bathroom's classes have to agree on. The page pans, so its space is not always the window's.
namespace bath {

inline constexpr char SHEET[] = "bathroom_UntitledSheet.plist";

enum Depth {
    RoomDepth = 0,
    FlyingClothesDepth = 1,
    TubDepth = 10,
    BehindChildDepth = 18,
    ChildDepth = 20,
    BeforeChildDepth = 22,
    TubFrontDepth = 30,
    PipesDepth = 40,
    ShowerDepth = 50,
    PartitionDepth = 60,
    HeldDepth = 60,
    OverlayDepth = 100,
    HintDepth = 110,
    RewardDepth = 200,
};

/// A point of `node`'s own space in its parent's.
inline Vec2 inParent(const Node* node, Vec2 point) {
    return transformed(point, node->getNodeToParentTransform());
}

}  // namespace bath
