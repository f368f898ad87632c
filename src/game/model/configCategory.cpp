/*
 * Keeps a category's objects by id, which owns them, and by order, which only points at them.
 */
#include "game/model/configCategory.h"

void configCategory::addObject(configObject object) {
    auto& slot = objectsById[object.id];
    // Must come before the slot is refilled: that destroys the old object, and an order entry left
    // behind would point at freed memory.
    std::erase_if(objectsByOrder, [&](const auto& entry) { return entry.second == slot.get(); });
    slot = std::make_unique<configObject>(std::move(object));
    if (slot->order > 0) objectsByOrder[slot->order] = slot.get();
    if (slot->isDefault) hasDefault = true;
}

configObject* configCategory::findObject(int idObject) const {
    const auto found = objectsById.find(idObject);
    return found == objectsById.end() ? nullptr : found->second.get();
}

std::map<int, configObject*> configCategory::getOrderedMap() const {
    if (!objectsByOrder.empty()) return objectsByOrder;
    std::map<int, configObject*> all;
    for (const auto& [idObject, object] : objectsById) all[idObject] = object.get();
    return all;
}
