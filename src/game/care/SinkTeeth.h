#pragma once

#include <functional>

#include "engine/actions/Animation.h"
#include "game/child/CharacterNode.h"
#include "game/common/RubbingSound.h"

/// The mouth of the child at the sink, and the layer of dirty teeth over it that brushing wears away.
class SinkTeeth {
public:
    explicit SinkTeeth(Node* page) : effectSpazzolino_(page, "spazzolino_", 5, ".mp3", 0.33f) {}
    ~SinkTeeth();

    /// Starts closed and dirty.
    void setUp(CharacterNode* child);

    /// Does nothing while the mouth is open or still closing.
    void open();
    void close();
    /// One move of the brush, with its head at that place of the window. False when it misses the mouth.
    bool brush(Vec2 head);
    bool areClean() const { return !dentiSporchi_.piece || !dentiSporchi_.piece->isVisible(); }

private:
    /// "Denti puliti" are the clean teeth of the child's own mouth, "denti sporchi" the dirty ones.
    struct Layer {
        int closingTag;
        RefPtr<DressObject> piece;
        RefPtr<Animation> opening, closing;
        bool isOpen = false;

        void open();
        /// `ended` runs when the closing has.
        void close(std::function<void()> ended);
    };

    /// The mouth's and the dirty teeth's closings have ended.
    void endAnimDentiPuliti() { dentiPuliti_.isOpen = false; }
    void endAnimDentiSporchi() { dentiSporchi_.isOpen = false; }

    void addDirt(CharacterNode* child);
    void loadAnimations(bool isFemale);
    void addFoam(Vec2 place);

    Layer dentiPuliti_{.closingTag = 7};
    Layer dentiSporchi_{.closingTag = 6};
    /// The toothbrush's ("spazzolino") sounds.
    RubbingSound effectSpazzolino_;
};
