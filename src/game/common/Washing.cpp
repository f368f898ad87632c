/*
 * Wipes stains under a tool and sends the tool back, with the flight's tag as the only record that
 * it is under way.
 */
#include "game/common/Washing.h"

#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"

namespace washing {
namespace {

constexpr int FLYING_HOME_TAG = 6954;
constexpr float FLIGHT_SECONDS = 0.25f;

}  // namespace

void wipeStains(Stains& stains, Vec2 location) {
    std::erase_if(stains, [location](KORVO_TouchObject* stain) {
        if (!stain->containsTouchLocation(location)) return false;
        // The stain's parent keeps it alive for the fade. Being off the list, it can't be wiped
        // twice.
        stain->runAction(sequence(easeSineInOut(fadeOut(0.25f)), removeSelf()));
        return true;
    });
}

void flyHome(Node* tool, Vec2 home, std::function<void()> arrived, const std::string& soundFile) {
    Action* flight = spawn(easeSineInOut(moveTo(FLIGHT_SECONDS, home)), easeSineInOut(rotateTo(FLIGHT_SECONDS, 0)));
    // Turn and glide take equally long, so the tool is upright on arrival.
    tool->runAction(sequence(flight, call(std::move(arrived)), sound(soundFile)), FLYING_HOME_TAG);
}

bool isFlyingHome(const Node* tool) {
    return tool->hasAction(FLYING_HOME_TAG);
}

}  // namespace washing
