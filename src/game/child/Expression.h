#pragma once

#include <string>

/// Five faces, each in three kinds: `In` plays into the face and holds it, `Out` plays back to neutral, and `InOut`
/// does both.
enum class enExpressionTypes {
    None = 0,
    HappyIn,
    HappyOut,
    HappyInOut,
    SadIn,
    SadOut,
    SadInOut,
    WowIn,
    WowOut,
    WowInOut,
    CleanTeethIn,
    CleanTeethOut,
    CleanTeethInOut,
    DirtyTeethIn,
    DirtyTeethOut,
    DirtyTeethInOut,
};

namespace expression {

enum class Kind { In, Out, InOut, None };

Kind kindOf(enExpressionTypes type);
/// The `Out` that ends the face which an `In` holds.
enExpressionTypes outOf(enExpressionTypes in);
/// What follows the mouth picture's base name in the animation's name, such as "_felice_in".
std::string animationSuffix(enExpressionTypes type);
/// The file that holds the animations of one sex and ethnicity.
std::string animationFile(bool isFemale, int etnia);
/// One of the sounds that go with it, at random; empty for a silent one.
std::string voice(enExpressionTypes type, bool isFemale);

}  // namespace expression
