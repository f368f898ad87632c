/*
 * Gives up the shared pointer unless a newer object has taken it, and reads an unstored first-run
 * flag as true.
 */
#include "KORVO/pages/KORVO_GameManager.h"

#include "engine/platform/KeyValueStore.h"

KORVO_GameManager::~KORVO_GameManager() {
    if (current_ == this) current_ = nullptr;
}

bool KORVO_GameManager::isFirstRun() {
    return engine::store().getBool("UDEF_FIRSTRUN", true);
}
