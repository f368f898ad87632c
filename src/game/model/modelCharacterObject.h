#pragma once

#include "game/model/modelBase.h"

/// One catalogue object that a saved child wears, with the place and depth that it had when it was saved.
struct modelCharacterObject : modelBase {
    modelCharacterObject(int idobj, int idcat, float x, float y, int zorder)
        : zorder(zorder), idcat(idcat), idobj(idobj), x(x), y(y) {}

    int zorder;
    int idcat;
    int idobj;
    float x;
    float y;
};
