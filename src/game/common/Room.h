#pragma once

#include "KORVO/widgets/KORVO_Button.h"
#include "engine/scene/ParticleSystem.h"
#include "game/common/GameManager.h"
#include "game/common/HappyPage.h"

/// The steps that several rooms take in the same way. `pageName` is the class name, as analytics know the page.
namespace room {

/// At the top left corner.
KORVO_Button* addHomeButton(Node* page, int z, Selector onRelease);
/// Fades the button out and removes it, for a page whose reward leads on.
void dismissHomeButton(Node* button);

void trackStart(const std::string& pageName);
void trackSuccess(const std::string& pageName);

/// Shows the reward in the middle of the window and tracks the success. With `onForward` it waits for its button and
/// calls that when it has closed; without, it closes by itself. `pagePosition` is where a panning page comes to rest.
HappyPage* showReward(Node* page, int z, const std::string& pageName, Selector onForward = {},
                      Vec2 pagePosition = {0, 0});

/// The child of a laundry page, which is only there to be asked for its garments: hidden and deaf to touches.
CharacterNode* addHiddenChild(Node* page);
/// Replaces what is in the child's clip with fresh stains, half opaque: the look of a child who came home dirty.
void stainChild(CharacterNode* child);

/// Particle files are made for a window 768 points wide. These two fit them to this one.
/// Speed and radial acceleration, with their variances.
void scaleMotionToWindow(ParticleSettings& settings);
/// Start and end size, with their variances.
void scaleSizesToWindow(ParticleSettings& settings);
/// The factor that they use, for anything else, such as gravity.
float windowScale();

/// Endless twinkles all over `area`. They start `sizeShare` of its width large, give or take half, and grow by
/// `growth`.
ParticleSystem* createShine(const Rect& area, float sizeShare, float growth);

}  // namespace room
