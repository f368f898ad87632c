#pragma once

// The parts of the engine that nearly every class of the framework and the game uses, under their short names.

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

using namespace engine;
