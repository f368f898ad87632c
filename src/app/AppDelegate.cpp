#include "app/AppDelegate.h"

#include "KORVO/Engine.h"

bool AppDelegate::onLaunch() {
    Scene* scene = Scene::create();
    Sprite* title = Sprite::create("title.png");
    if (!title) return false;
    title->setPosition(stage().windowSize().toVec2() / 2.0f);
    scene->addChild(title);
    stage().replaceScene(scene);
    return true;
}
