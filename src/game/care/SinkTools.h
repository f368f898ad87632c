#pragma once

#include "KORVO/widgets/KORVO_TouchObjectShadow.h"

/// The towel, toothbrush, soap and hair dryer of the sink: their homes, lifting one and sending it back.
/// A tool's home is its `InitialPosition`.
class SinkTools {
public:
    explicit SinkTools(Node* page) : page_(page) {}

    /// The tags of the tools and of what is pressed to lift them.
    enum Kind { Towel = 1, Toothbrush, Soap, HairDryer };

    /// `onPress` is called with the folded towel, the full glass, the soap or the dryer.
    void setUp(float counterHeight, const Selector& onPress);

    /// Hands the tool to the finger on `pressed`, unless one is held or on its way home.
    void lift(KORVO_TouchObject* pressed);
    /// Sends the held tool home.
    void putBack();

    /// The held tool; null when there is none.
    KORVO_TouchObjectShadow* getCurrentObject() const { return currentObject_; }
    void setCurrentObject(KORVO_TouchObjectShadow* tool) { currentObject_ = tool; }
    /// The held tool's home.
    Vec2 getobjectPos() const { return objectPos_; }
    void setobjectPos(Vec2 home) { objectPos_ = home; }

    /// The picture that follows the finger.
    KORVO_TouchObjectShadow* tool(Kind kind) const;
    Vec2 brushHead() const;
    /// What a child presses to lift each tool.
    std::vector<Node*> handles() const { return {closedTowel_, soap_, dryer_, fullGlass_}; }

private:
    KORVO_TouchObjectShadow* add(const std::string& file, int tag, int z);
    void addGlassAndToothbrush(float counterHeight);
    void addTowels(float counterHeight);
    void addSoapAndDryer();
    bool isAnyGoingHome() const;
    /// Sets the toothbrush ("spazzolino") wobbling.
    void startAnimSpazzolino();
    void straightenToothbrush();
    void showTowelLifted(bool lifted);
    void showToothbrushLifted(bool lifted);
    void resetButtons();

    Node* page_;
    RefPtr<KORVO_TouchObjectShadow> emptyGlass_, fullGlass_, toothbrush_, openTowel_, closedTowel_, soap_, dryer_;
    RefPtr<KORVO_TouchObjectShadow> currentObject_;
    Vec2 objectPos_{0, 0};
};
