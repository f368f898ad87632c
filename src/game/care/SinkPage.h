#pragma once

#include "KORVO/pages/KORVO_PageLayer.h"
#include "KORVO/widgets/KORVO_HintManager.h"
#include "game/care/SinkBasin.h"
#include "game/care/SinkHair.h"
#include "game/care/SinkHands.h"
#include "game/care/SinkTeeth.h"
#include "game/care/SinkTools.h"

/// The washbasin, where the child soaps, rinses and dries its hands, brushes its teeth and dries its hair.
/// Every tool works at any time; only the hints and the reward keep to that order.
class SinkPage : public KORVO_PageLayer {
public:
    /// The task that the hint asks for.
    enum class Step { Starting, Soap, Rinse, Towel, Teeth, Hair, Done };

    static SinkPage* create() { return makeAndInit<SinkPage>(); }
    static Scene* scene();
    bool init() override;
    void onEnter() override;
    void update(float seconds) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    Step getStep() const { return step_; }

private:
    void addBackground();
    void addCharacter();
    void pulseWhatCanBePressed();

    /// Moves on only when it is that task's turn.
    void taskDone(Step task);
    void updateCurrentState();
    void addHint();
    void hintWithTool(hintType gesture, SinkTools::Kind kind, Vec2 destination);
    void showReward();

    void pressedButton(Ref* sender);
    void useSoap(Vec2 place);
    void useTowel(Vec2 place);
    void useToothbrush(Vec2 place);
    void useHairDryer(Vec2 place);
    /// A "rubinetto" is a tap.
    void rubinettoPressed(Ref* sender);
    void rubinettoReleased(Ref* sender);
    void btnHomeReleased(Ref* sender);

    RefPtr<CharacterNode> child_;
    SinkBasin basin_{this};
    SinkHands hands_{this};
    SinkTeeth teeth_{this};
    SinkHair hair_{this};
    SinkTools tools_{this};
    WeakPtr<KORVO_HintManager> hint_;
    Step step_ = Step::Starting;
    bool fingerDown_ = false;
    bool busy_ = false;
};
