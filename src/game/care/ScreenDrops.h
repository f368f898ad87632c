#pragma once

#include "KORVO/Engine.h"

/// Drops of a splash hit the screen, none on top of another, and run down it. One that finds no room is left out.
void addScreenDrops(Node* page, int z, Color3 color);
