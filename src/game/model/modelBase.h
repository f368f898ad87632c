#pragma once

#include "engine/core/Ref.h"

/// Base of the saved records. Make them with `makeRef`.
class modelBase : public engine::Ref {
public:
    int getIdObject() const { return idObject_; }
    void setIdObject(int id) { idObject_ = id; }

private:
    int idObject_ = -1;
};
