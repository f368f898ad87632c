#pragma once

#include "KORVO/widgets/KORVO_TouchObject.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "game/child/CharacterNode.h"
#include "game/common/FoamRing.h"
#include "game/common/LoopedSound.h"
#include "game/common/RubbingSound.h"
#include "game/common/Washing.h"

/// The two big hands on the sink's rim, with the dirt, foam and water on them. Places are in the window.
class SinkHands {
public:
    explicit SinkHands(Node* page) : page_(page) {}

    /// Adds them to the page, dirty and dry, with their middles at `height`.
    void setUp(enEtnia etnia, float height);

    /// Makes foam on the hand at that place, and wipes off the dirt there.
    void soap(Vec2 place);
    bool areClean() const { return spots_.empty(); }
    void rinse() { foam_.rinse(); }
    /// They drip until they are dried.
    void wet();
    /// False when the towel is on neither hand.
    bool dry(Vec2 place);

    void moveUnderSpout();
    void moveBack();
    bool areMoving() const;
    /// Where the right hand rests.
    Vec2 rubbingPoint() const { return right_.restPoint; }

private:
    enum ActionTag { MovingIn = 1, MovingBack = 2 };

    /// The container slides and the picture turns in it, so that the drops always fall straight down.
    struct Hand {
        RefPtr<Sprite> container;
        RefPtr<KORVO_TouchObject> picture;
        RefPtr<ClippingNode> clip;
        RefPtr<ParticleSystem> rain;
        Vec2 restPoint{0, 0};
        Vec2 inPoint{0, 0};

        void setUp(const std::string& file, Vec2 rest, float inX);
        void addRain();
        void move(Vec2 place, float tilt, float seconds, int tag = NO_TAG) const;
    };

    void addSpot(int column, int row);
    void makeFoam(Node* hand, Vec2 centre);
    KORVO_TouchObject* handAt(Vec2 place) const;

    Node* page_;
    Hand left_, right_;
    washing::Stains spots_;
    FoamRing foam_{151};
    Vec2 lastSoapPoint_{0, 0};
    /// The soap's sounds, which are the bath sponge's ("spugna"), and the towel's ("asciugamano").
    RubbingSound effectSpugna_ = RubbingSound::washing(page_);
    RubbingSound effectAsciugamano_{page_, "asciugamano_", 3, ".mp3", 0.5f};
    LoopedSound drippingSound_{"mani_bagnate.mp3"};
};
