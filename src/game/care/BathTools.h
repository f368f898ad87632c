#pragma once

#include <map>

#include "KORVO/widgets/KORVO_TouchObjectShadow.h"

class BathTub;

/// The nine things that can be lifted in the bath, one at a time: six bottles and two toys from the cupboard, and the
/// sponge from beside the pipes. A lifted one becomes a child of the page. Points are in the page's space.
class BathTools {
public:
    /// The objects' tags.
    enum Tool {
        RoseBottle = 1,
        DaisyBottle,
        VioletBottle,
        GreenBottle,
        YellowBottle,
        PurpleBottle,
        Duck,
        Ball,
        Sponge
    };
    enum class Outcome { Nothing, Tinted, ToyDropped };

    /// `page` holds the other three, and these tools too.
    void build(Node* page, Node* cupboard, Node* pipes, BathTub* tub, const Selector& onPressed);

    static std::string pictureOf(Tool tool);
    Vec2 homeOf(Tool tool) const;

    KORVO_TouchObjectShadow* getCurrentObject() const { return currentObject_; }
    void setCurrentObject(KORVO_TouchObjectShadow* object) { currentObject_ = object; }
    /// The held object's home, in its home's parent.
    Vec2 getobjectPos() const { return objectPos_; }
    void setobjectPos(Vec2 position) { objectPos_ = position; }
    bool isHeldBy(const Touch& touch) const { return currentObject_ && currentObject_->getCurrTouchId() == touch.id; }
    bool holds(Tool tool) const { return currentObject_ && currentObject_->getTag() == tool; }

    /// Does nothing while another is held or this one is on its way home.
    void lift(KORVO_TouchObjectShadow* object);
    /// For something held that came from the cupboard: close to the tub a toy falls in, and a bottle tilts and pours.
    Outcome approachTub(Vec2 finger);
    /// Sends what is held home, unless it is a toy that has stayed `overTub`.
    void release(bool overTub);

private:
    void add(Tool tool, Vec2 share, float rise, const Selector& onPressed);
    Node* homeParentOf(Tool tool) const { return tool == Sponge ? pipes_ : cupboard_; }
    Outcome pour(Tool bottle);
    void letGo();
    void restoreObject(KORVO_TouchObjectShadow* object) const;

    Node* page_ = nullptr;
    Node* cupboard_ = nullptr;
    Node* pipes_ = nullptr;
    BathTub* tub_ = nullptr;
    std::map<Tool, Vec2> homes_;
    RefPtr<KORVO_TouchObjectShadow> currentObject_;
    Vec2 objectPos_{0, 0};
    int lastTintBottle_ = 0;
    int lastFlowerBottle_ = 0;
};
