#pragma once

#include "game/model/configObject.h"

#include <map>
#include <memory>

/// A group of catalogue objects that share a place on the child.
struct configCategory {
    enum Type { Background = 0, Dress = 1, Body = 2 };

    std::map<int, std::unique_ptr<configObject>> objectsById;
    std::map<int, configObject*> objectsByOrder;
    int id = 0;
    int level = 1;  ///< Default depth of the objects' pictures.
    float x = 0;    ///< From the centre of the child's box, in half units.
    float y = 0;
    bool onlyone = true;      ///< The child wears at most one of these objects at a time.
    bool hasDefault = false;  ///< Some object is a default one, so the category cannot be taken off.
    int type = Background;

    /// Takes the place of an earlier object with the same id, and of one with the same order in the order map.
    void addObject(configObject object);
    /// Null when the category has no such object.
    configObject* findObject(int idObject) const;
    /// The objects that have an order, by order; when none has, all of them by id.
    std::map<int, configObject*> getOrderedMap() const;
};
