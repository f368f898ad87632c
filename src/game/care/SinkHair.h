#pragma once

#include <vector>

#include "engine/scene/GridNode.h"
#include "game/child/CharacterNode.h"
#include "game/common/LoopedSound.h"

/// The child's hair ("capelli") at the sink, and what the hair dryer ("phon") does to it.
class SinkHair {
public:
    explicit SinkHair(Node* page) : page_(page) {}

    /// Puts copies that can shake in place of the child's hair.
    void setUp(CharacterNode* child);

    /// The hair shakes and the eyes close at once; the dryer takes a moment to get going.
    void blow();
    void stopBlowing();

private:
    enum ActionTag { Shaking = 4, WarmingUp = 4 };

    void replaceWithGrid(DressObject* hair);
    void startAnimCapelli();
    void startEffectPhon();
    void endEffectPhon();

    Node* page_;
    RefPtr<CharacterNode> child_;
    std::vector<RefPtr<GridNode>> grids_;
    bool isBlowing_ = false;
    LoopedSound blowingSound_{"phon_acceso.mp3"};
};
