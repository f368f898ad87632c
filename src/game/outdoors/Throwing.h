#pragma once

#include "KORVO/Engine.h"

/// What every throw out of doors has in common.
namespace throwing {

constexpr char SCREEN_SPLAT_SOUND[] = "squish_1.mp3";

/// A thing to throw, of a random size and turned at random, just below the window at a random x.
Sprite* createMissile(SpriteFrame* frame);
/// Up to two turns, either way.
float randomSpin();
/// Plays one of the wooshes.
Action* woosh();

/// One of the two pictures of the thing `name`, such as "fango", burst on the screen.
std::string screenSplatFile(const std::string& name);
/// Hangs a splat from a random point of the window's top edge. Sliding down by the window's height takes it away.
void hangOnScreen(Sprite* splat);

/// Adds a lump of mud to `victim`, at those fractions of its box.
Sprite* stickMudOn(Node* victim, float u, float v);
/// One of the shrieks of a child who is hit.
void scream();

}  // namespace throwing
