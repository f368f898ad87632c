#pragma once

#include <map>

#include "game/common/GameManager.h"

/// The first round through the house: one hotspot works at a time, under a pointing hand, while a shade covers the
/// rest. The step lives in the key-value store, and only grows.
class HouseTutorial {
public:
    static constexpr int PARK_STEP = 4;
    static constexpr int WAR_STEP = 10;

    /// For each room, the hotspot that the hand points at.
    using Targets = std::map<GameManager::SceneTypes, Node*>;

    HouseTutorial();

    int step() const { return step_; }
    bool isOver() const;
    bool allows(GameManager::SceneTypes room) const;

    /// Moves past the steps whose rooms have been visited some other way.
    void catchUp();
    /// The step's hotspot has been pressed. The laundry's steps end only when their rooms have been seen.
    void hotspotPressed();

    /// Adds the hand to `page`, and the shades to `house`, whose box is 768 by 1024.
    void show(Node* page, Node* house, const Targets& targets) const;

private:
    void advance();
    void addShades(Node* house) const;

    int step_;
};
