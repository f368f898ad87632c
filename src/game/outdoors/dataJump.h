#pragma once

#include "KORVO/Engine.h"

/// One throw of the mud fight, from its start to its landing. The flight owns it, so it goes when the flight does.
struct dataJump : Ref {
    /// Where the player aimed, or where the enemy stood.
    Vec2 point{0, 0};
    WeakPtr<Sprite> sprite;
    bool fromEnemy = false;
};
