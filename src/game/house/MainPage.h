#pragma once

#include "game/house/HouseTutorial.h"

class KORVO_Button;

/// The hub: a cut-away house whose furniture leads to the rooms, two signs that lead outdoors, and a top bar.
class MainPage : public ZoomLayer {
public:
    MainPage() { setCountsAsGameAction(false); }

    bool init() override;
    void onEnter() override;
    /// Asks whether to quit.
    void onBtnBackClick(Ref* sender) override;

    // The child, wardrobe, park sign, bath, sink, washing machine, drying rack, ironing board and mud-fight sign.
    void bimboPressed(Ref*) { enterRoom(GameManager::FaceScene); }
    void armadioPressed(Ref*) { enterRoom(GameManager::BedroomScene); }
    void parcoPressed(Ref*) { goOutdoors(GameManager::ParkScene, &MainPage::goToPark); }
    void bagnoPressed(Ref*) { enterRoom(GameManager::BathroomScene); }
    void portaPressed(Ref*) { enterRoom(GameManager::SinkScene); }
    void lavatricePressed(Ref*) { enterRoom(GameManager::WashScene); }
    void stendinoPressed(Ref*) { enterRoom(GameManager::DryScene); }
    void assestiroPressed(Ref*) { enterRoom(GameManager::IronScene); }
    void warPressed(Ref*) { goOutdoors(GameManager::WarScene, &MainPage::goToWar); }

    void infoButtonClick(Ref* sender);
    void otherGamesButtonClick(Ref* sender);
    void onMoreGamesSettingsChanged(Ref* sender);
    void updateAndReplaceAdv(float);
    void messageBox_exit_result(Ref* sender);

private:
    using Room = GameManager::SceneTypes;
    using Handler = void (MainPage::*)(Ref*);

    void addSky();
    void addHouse();
    void addTopBar();
    void addAdButton();
    void addHotspots();
    KORVO_Button* addHotspot(Node* parent, const char* frame, Vec2 position, Room room, Handler handler);
    void addBadges();
    void addSigns();
    void addCharacter();
    void addMother();
    void showAd(Sprite* picture);

    void setup();
    void refreshTutorial();
    void livenUp();
    void start();
    void titleEnter();
    void titleExit();
    void slideTopBar(float direction);
    void raiseSign(KORVO_Button* sign, int ownStep);

    bool beginLeaving(Room room);
    void enterRoom(Room room);
    void goOutdoors(Room place, void (MainPage::*handOver)());
    void goToPark() { zoomOutTo(GameManager::ParkScene); }
    void goToWar() { zoomOutTo(GameManager::WarScene); }
    void zoomOutTo(Room place);
    Sprite* addClosedHouse();

    // All of these are descendants of the page for as long as it lives.
    Sprite* home_ = nullptr;
    Node* design_ = nullptr;  // 768 by 1024 on every screen.
    Sprite* title_ = nullptr;
    Sprite* logo_ = nullptr;
    KORVO_Button* settingsButton_ = nullptr;
    KORVO_Button* adButton_ = nullptr;
    KORVO_Button* dryingRack_ = nullptr;
    KORVO_Button* ironingBoard_ = nullptr;
    KORVO_Button* washingMachine_ = nullptr;
    KORVO_Button* mirror_ = nullptr;
    KORVO_Button* sink_ = nullptr;
    KORVO_Button* wardrobe_ = nullptr;
    KORVO_Button* bathtub_ = nullptr;
    KORVO_Button* showerCurtain_ = nullptr;
    KORVO_Button* parkSign_ = nullptr;
    KORVO_Button* warSign_ = nullptr;
    CharacterNode* child_ = nullptr;

    WeakPtr<Node> exitBox_;
    HouseTutorial tutorial_;
    float adScale_ = 1;
    bool leaving_ = false;
};
