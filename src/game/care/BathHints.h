#pragma once

#include "KORVO/widgets/KORVO_HintManager.h"

class BathTools;

/// Leads the player through the bath: a bottle, the sponge, the shower, the mat.
class BathHints {
public:
    /// What the pointer shows.
    enum class Step { None, Bottle, Sponge, Shower, Mat };

    /// In the page's space.
    struct Places {
        Vec2 tub, child, shower, mat;
    };

    /// `page` holds the tools, and these hints too.
    void build(Node* page, const BathTools* tools, const Places& places);

    /// Takes the hints up again when the child lands in the tub.
    void restartHints();
    void waterTinted();
    void childRubbed(bool stainsLeft);
    void childRinsedClean();
    /// The child is on the mat: unless it had been sent there, the way back is shown.
    void childIsOut();
    /// After the next landing, shows what is left to do.
    void resumeWithWhatIsLeft(bool stainsLeft, bool foamLeft);

    void setShown(bool shown);
    void remove();
    Step step() const { return step_; }

private:
    /// Goes on to the next step.
    void updateCurrentState();
    void goOnFrom(Step step);
    void pointAtBottle();
    void pointAtMat();

    Node* page_ = nullptr;
    const BathTools* tools_ = nullptr;
    Places places_{};
    WeakPtr<KORVO_HintManager> pointer_;
    Step step_ = Step::None;
    Step savedStep_ = Step::None;
};
