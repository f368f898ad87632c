#pragma once

#include <algorithm>
#include <vector>

#include "KORVO/Engine.h"

/// The stains on the child in the park. When it is full, a new stain takes the oldest one off the child.
class StainRing {
public:
    static constexpr size_t CAPACITY = 41;

    void add(Node* stain) {
        if (stainIndex_ == stains_.size()) stains_.emplace_back();
        RefPtr<Node>& entry = stains_[stainIndex_];
        if (entry) entry->removeFromParent();
        entry = stain;
        stainIndex_ = (stainIndex_ + 1) % CAPACITY;
    }

    /// Counts those whose throw is still in the air, too.
    bool hasAnyAbove(float y) const {
        return std::ranges::any_of(stains_, [y](const Node* stain) { return stain->getPositionY() > y; });
    }

private:
    std::vector<RefPtr<Node>> stains_;
    size_t stainIndex_ = 0;
};
