/*
 * Maps an expression number to its face and kind, and from those to animation names and sounds.
 * The arithmetic relies on the enum listing each face's kinds together, in the order In, Out,
 * InOut.
 */
#include "game/child/Expression.h"

#include <iterator>

#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace expression {
namespace {

enum Face { Happy, Sad, Wow };

// Indexed by `faceOf`, so the order has to follow the faces in `enExpressionTypes`.
constexpr const char* FACE_NAMES[] = {"felice", "triste", "wow", "dentiPuliti", "dentiSporchi"};
constexpr const char* KIND_NAMES[] = {"in", "out", "inout"};
constexpr int KIND_COUNT = std::size(KIND_NAMES);
constexpr int VOICE_COUNT = 3;

int faceOf(enExpressionTypes type) {
    // `SadOut` is 5: (5 - 1) / 3 gives face 1, Sad, and the remainder 1 in `kindOf` gives Out.
    return (static_cast<int>(type) - 1) / KIND_COUNT;
}

std::string anyVoice(const char* name, bool isFemale) {
    return engine::format("%s_%c_%d.mp3", name, isFemale ? 'f' : 'm', engine::random::integer(1, VOICE_COUNT));
}

}  // namespace

Kind kindOf(enExpressionTypes type) {
    // None has to be caught here, since (0 - 1) % 3 is -1, which would index before `KIND_NAMES`.
    if (type <= enExpressionTypes::None || type > enExpressionTypes::DirtyTeethInOut) return Kind::None;
    return static_cast<Kind>((static_cast<int>(type) - 1) % KIND_COUNT);
}

enExpressionTypes outOf(enExpressionTypes in) {
    // Right only for an `In`, whose `Out` is the next value: `HappyIn` 1 gives `HappyOut` 2.
    return static_cast<enExpressionTypes>(static_cast<int>(in) + 1);
}

std::string animationSuffix(enExpressionTypes type) {
    const Kind kind = kindOf(type);
    if (kind == Kind::None) return "";
    return engine::format("_%s_%s", FACE_NAMES[faceOf(type)], KIND_NAMES[static_cast<int>(kind)]);
}

std::string animationFile(bool isFemale, int etnia) {
    return engine::format("Espressioni_%c_E%d_SheetAnimations.plist", isFemale ? 'F' : 'M', etnia);
}

std::string voice(enExpressionTypes type, bool isFemale) {
    if (kindOf(type) != Kind::In && kindOf(type) != Kind::InOut) return "";
    switch (faceOf(type)) {
        case Happy: return anyVoice("risata", isFemale);
        case Sad: return anyVoice("triste", isFemale);
        case Wow: return "ouch.mp3";
        default: return "";
    }
}

}  // namespace expression
