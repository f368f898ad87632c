#pragma once

#include "KORVO/Engine.h"

inline constexpr char TAP_DOWN_SOUND[] = "tap2_fase1.mp3";
inline constexpr char TAP_UP_SOUND[] = "tap2_fase2.mp3";

/// Plays an effect now, once.
void playSound(const std::string& file);

/// An action that plays an effect when its turn in a sequence comes, and so is dropped with its node.
Action* sound(const std::string& file);
