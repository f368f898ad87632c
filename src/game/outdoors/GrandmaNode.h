#pragma once

#include "game/outdoors/Walker.h"

/// A grandmother ("nonna") who strolls across the mud fight. When she is hit she shouts, then runs away.
class GrandmaNode : public Walker {
public:
    enum class grandmaState { Idle = 0, RunningAway = 2, WalkingIn = 3, Angry = 4 };
    enum grandmaType : int { WithHandbag = 1, WithUmbrella = 2 };
    using grandmaDirection = Direction;

    /// Null when her picture does not load.
    static GrandmaNode* create(grandmaType type) { return makeAndInit<GrandmaNode>(type); }
    bool init(grandmaType type);

    void update(float seconds) override;
    void changeState(grandmaState state);
    void goToRunState() { changeState(grandmaState::RunningAway); }

    grandmaState getState() const { return state_; }
    grandmaType getTypeOfGrandma() const { return type_; }
    void setTypeOfGrandma(grandmaType type) { type_ = type; }

private:
    void shout();

    grandmaType type_ = WithHandbag;
    grandmaState state_ = grandmaState::Idle;
    RefPtr<Animation> angryAnimation_;
};
