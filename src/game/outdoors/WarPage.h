#pragma once

#include "game/common/LoopedSound.h"
#include "game/outdoors/Enemies.h"
#include "game/outdoors/OutdoorPage.h"
#include "game/outdoors/dataJump.h"

class AngryMother;
class Balloon;
class DirtGauge;

/// The mud fight. The player throws mud at children who pop out of the scenery, and they throw it back at the screen.
/// At the fifth splat the angry mother ends the fight, and her balloon leads to the bath.
class WarPage : public OutdoorPage {
public:
    WarPage() : OutdoorPage("WarPage") {}
    ~WarPage() override;

    bool init() override;
    void onEnterForeground(Ref* sender) override;
    void update(float) override;
    void state1reached() override;
    void startingToState2() override;
    bool onTouchBegan(const Touch& touch) override;
    void onBtnBackClick(Ref* sender) override;

    /// The director, which sends the enemies out and ends the fight.
    void updateObject(float);
    /// Throws a lump ("macchia"): the player's at `point`, or an enemy's from there at the screen. Null while busy.
    dataJump* createMacchia(SpriteFrame* item, Vec2 point, bool fromEnemy);
    void destinationReached(dataJump* jump);
    /// Splats the screen with the thing of that name.
    void sporcaSchermo(const std::string& name);
    void displayClean() { screenSplatRunning_ = false; }

    /// She scolds the player for hitting a grandmother, and goes again.
    void showAngryMom();
    void angryMomHidden() { angryMomShown_ = false; }
    void showAngryMomAndStay();
    void enableBaloonHint();
    void hintPressed(Ref*);
    void btnHomeReleased(Ref*);

    const Enemies& getEnemies() const { return enemies_; }
    int getHits() const { return hits_; }
    int getSplats() const { return splats_; }

private:
    void addScenery();
    void addSandSplash();
    void addGaugeAndHomeButton();
    void loadSheets();

    bool isFightOver() const;
    int level() const;
    void endFight();
    void throwMud(Vec2 point, bool fromEnemy);
    void landOn(Vec2 point);
    void splashSand(Vec2 point);
    void addAngryMom(int z);
    void addBalloon();

    // The page's own children, which stay as long as it does.
    Enemies enemies_;
    /// A copy of the scenery that two of the children hide behind.
    Sprite* overlay_ = nullptr;
    Sprite* sandSplash_ = nullptr;
    DirtGauge* gauge_ = nullptr;
    Node* homeButton_ = nullptr;

    WeakPtr<AngryMother> angryMom_;
    WeakPtr<Balloon> balloon_;
    Vec2 angryMomTarget_{0, 0};
    std::array<RefPtr<SpriteFrame>, 2> throwFrames_;
    RefPtr<Animation> sandAnimation_;
    /// The siren that ends the fight, while it sounds.
    LoopedSound sirenId_{"sirena.mp3"};

    /// Until the arrival zoom ends, and for good once the page is being left.
    bool isBusy_ = true;
    bool angryMomShown_ = false;
    bool screenSplatRunning_ = false;
    int splats_ = 0;
    int hits_ = 0;
};
