/*
 * Decides when a cached server list gives way to a newer one, by comparing check numbers, and
 * stores whether its pictures are complete.
 */
#include "KORVO/remote/CachedList.h"

#include "KORVO/services/Downloaded.h"
#include "engine/platform/KeyValueStore.h"

using namespace engine;

bool CachedList::replaceIfNewer(int check, const std::string& fileName, const std::string& content) const {
    // `this->check` is the stored key, `check` the server's number. If both numbers are 7 nothing
    // happens, but a damaged copy counts as 0 and is replaced.
    const int ours = downloaded::isIntact(fileName) ? store().getInt(this->check) : 0;
    // The number is stored only after the file is kept, so a failed write is tried again.
    if (check <= ours || !downloaded::keep(fileName, content)) return false;
    store().setInt(this->check, check);
    return true;
}

bool CachedList::hasCheck() const {
    return store().getInt(check) != 0;
}

void CachedList::forgetCheck() const {
    store().setInt(check, 0);
    store().flush();
}

bool CachedList::picturesComplete() const {
    return store().getBool(picturesKey);
}

void CachedList::setPicturesComplete(bool complete) const {
    store().setBool(picturesKey, complete);
    store().flush();
}

bool CachedList::conclude(bool complete) const {
    complete ? setPicturesComplete(true) : forgetCheck();
    return complete;
}
