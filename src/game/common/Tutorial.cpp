/*
 * Reads the tutorial's step from the store and adjusts hints only while it runs, so rooms can call
 * these functions at any time.
 */
#include "game/common/Tutorial.h"

#include "KORVO/widgets/KORVO_HintManager.h"
#include "engine/platform/KeyValueStore.h"

namespace tutorial {

bool isRunning() {
    return store().getInt(STEP) != FINISHED;
}

void markVisited(const char* key) {
    // Only the first visit writes and flushes.
    if (store().getBool(key)) return;
    store().setBool(key, true);
    store().flush();
}

void hurryHint(KORVO_HintManager* hint, float wait) {
    if (!isRunning()) return;
    hint->setTimeForHintShort(wait);
    hint->setTimeForHint(wait);
}

void insistOnHint(KORVO_HintManager* hint, float wait) {
    hurryHint(hint, wait);
    if (isRunning()) hint->setStopHintOnTouch(false);
}

}  // namespace tutorial
