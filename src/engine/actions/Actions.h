#pragma once

// Every action, as free functions that return an autoreleased `Action*` and compose as expressions:
//
//     node->runAction(sequence(easeSineInOut(moveTo(0.25f, spot)), delay(1), call(this, &Page::arrived)));
//
// Durations are in seconds. An action belongs to one node and one place in an expression at a time.

#include "engine/actions/Animation.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Eases.h"
#include "engine/actions/Instants.h"
#include "engine/actions/Tweens.h"
