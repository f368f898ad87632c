#pragma once

#include "KORVO/widgets/KORVO_TouchObject.h"

/// A child of the mud fight, who pops out from behind the scenery, throws and hides again.
class ChildNode : public KORVO_TouchObject {
public:
    enum class childWarState { Hidden = 0, PoppingOut = 1, Hit = 2 };

    /// The frames of all six; it is for the page to unload them.
    static constexpr char SHEET[] = "war_bimbi.plist";

    /// Type 1 to 6. Null when its picture does not load.
    static ChildNode* create(int type) { return makeAndInit<ChildNode>(type); }
    bool init(int type);

    void changeState(childWarState state);
    void goToInPositionState() { changeState(childWarState::Hidden); }
    childWarState getState() const { return state_; }

    bool getIsHitEnable() const { return isHitEnable_; }
    void setHitEnable() { isHitEnable_ = true; }
    void setHitDisable() { isHitEnable_ = false; }
    /// Set when it throws, and cleared by the page when it has made the throw.
    bool getLaunched() const { return launched_; }
    void setLaunched(bool launched) { launched_ = launched; }
    void launched() { launched_ = true; }

    int getTypeOfCharacter() const { return type_; }
    void setTypeOfCharacter(int type) { type_ = type; }
    /// Where it hides.
    Vec2 getPosIn() const { return posIn_; }
    void setPosIn(Vec2 position) { posIn_ = position; }
    /// Where it peeks out.
    Vec2 getPosOut() const { return posOut_; }
    void setPosOut(Vec2 position) { posOut_ = position; }

private:
    void hide();
    void popOut();
    void getHit();
    Action* retreat();

    int type_ = 1;
    childWarState state_ = childWarState::Hidden;
    bool isHitEnable_ = false;
    bool launched_ = false;
    Vec2 posIn_{0, 0}, posOut_{0, 0};
    RefPtr<Animation> baseAnimation_, throwAnimation_, hitAnimation_;
};
