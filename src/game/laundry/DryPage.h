#pragma once

#include "KORVO/pages/KORVO_PageLayer.h"
#include "KORVO/widgets/KORVO_HintManager.h"
#include "game/common/CestaObject.h"
#include "game/common/LaundryLoad.h"
#include "game/laundry/DrySun.h"
#include "game/laundry/DryingRack.h"
#include "game/laundry/Storm.h"

/// The drying line, second of the three laundry stations: peg the wet garments out and hold the sun until they are
/// dry. Now and then a storm wets them again.
class DryPage : public KORVO_PageLayer {
public:
    static DryPage* create() { return makeAndInit<DryPage>(); }
    ~DryPage() override;
    bool init() override;
    void onEnter() override;
    void update(float seconds) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { letGo(); }
    void onTouchCancelled(const Touch&) override { letGo(); }

    void btnHomeReleased(Ref*);
    /// "Sole" is the sun, which counts as held for a while after its release.
    void solePressed(Ref*);
    void soleReleased(Ref*);
    /// A press on a drifting cloud.
    void nuvolaAction(Ref* cloud);
    void happyPagePressed(Ref*);

    bool getMultiTouchEnabled() const { return multiTouchEnabled_; }
    void setMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
    Vec2 getCurrentTouch() const { return currentTouch_; }
    void setCurrentTouch(Vec2 point) { currentTouch_ = point; }
    /// The garment that is being dragged; it may be empty.
    const WetGarment& getCurrentObject() const { return currentObject_; }
    void setCurrentObject(const WetGarment& garment) { currentObject_ = garment; }

private:
    void addSky();
    void addWetBasket();
    void addDryBasket();
    void addHint();
    void setup();

    /// Takes a garment from the "cesta", the basket.
    void cestaPressed();
    void letGo();
    bool isBasketEmpty() const { return wetBasket_->getCurrentState() == CestaObject::Empty; }

    void callSoleReleased();
    void cloudSetOut(Node& cloud);
    void stormCame();
    void stormLeft();

    /// Sends a "dry garment" to its basket.
    void vestitoAsciutto(WetGarment garment);
    void showHappyPage();

    void hintAtPeg(int number);
    void hintAtNextStep();
    void removeHint();

    LaundryLoad load_;
    DrySun sun_;
    DryingRack rack_;
    Storm storm_;
    int cloudsBeforeStorm_ = 0;

    RefPtr<CharacterNode> child_;
    RefPtr<CestaObject> wetBasket_;
    RefPtr<Sprite> dryBasket_, dryBasketRim_, dryPile_;
    WeakPtr<Node> homeButton_;
    WeakPtr<KORVO_HintManager> hint_;
    Vec2 basketCentre_{0, 0};

    WetGarment currentObject_;
    Vec2 currentTouch_{0, 0};
    bool isFinished_ = false;
    bool multiTouchEnabled_ = false;
};
