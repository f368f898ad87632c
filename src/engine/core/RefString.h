#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {

/// A text that can travel as the object of a notification.
class RefString : public Ref {
public:
    explicit RefString(std::string text) : text_(std::move(text)) {}
    static RefString* create(std::string text) { return make<RefString>(std::move(text)); }

    const std::string& getText() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
