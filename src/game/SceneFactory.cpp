/*
 * Turns a scene number into a new scene with the matching page in it, made by createPage, and
 * passes on whether that page animates as it enters.
 */
#include "game/care/BathroomPage.h"
#include "game/care/BedroomPage.h"
#include "game/care/SinkPage.h"
#include "game/common/GameManager.h"
#include "game/house/FacePage.h"
#include "game/house/MainPage.h"
#include "game/laundry/DryPage.h"
#include "game/laundry/IronPage.h"
#include "game/laundry/WashPage.h"
#include "game/outdoors/ParkPage.h"
#include "game/outdoors/WarPage.h"

namespace {

/// Null when the page's creation fails.
KORVO_PageLayer* createPage(GameManager::SceneTypes type) {
    switch (type) {
        case GameManager::BedroomScene: return BedroomPage::create();
        case GameManager::BathroomScene: return BathroomPage::create();
        case GameManager::MainScene: return makeAndInit<MainPage>();
        case GameManager::ParkScene: return makeAndInit<ParkPage>();
        case GameManager::FaceScene: return makeAndInit<FacePage>();
        case GameManager::WashScene: return WashPage::create();
        case GameManager::DryScene: return DryPage::create();
        case GameManager::IronScene: return IronPage::create();
        case GameManager::SinkScene: return SinkPage::create();
        case GameManager::WarScene: return makeAndInit<WarPage>();
        default: return nullptr;
    }
}

}  // namespace

Scene* GameManager::getScene(int type, bool animate) {
    // Relies on MainScene being the lowest number and MainSceneAgain the highest; a scene numbered
    // outside them would be refused.
    if (type < MainScene || type > MainSceneAgain) return nullptr;
    auto* scene = Scene::create();
    // MainSceneAgain has no case in createPage, so it is turned into MainScene here and gets the
    // same page. If no page can be made the scene is still returned, empty; null stands for a
    // number out of range.
    if (KORVO_PageLayer* page = createPage(type == MainSceneAgain ? MainScene : static_cast<SceneTypes>(type))) {
        scene->addChild(page);
        page->setEnablePageLayerAnimationOnEnter(animate);
    }
    return scene;
}
