#pragma once

#include "engine/Application.h"

/// The game's entry point. It has no state of its own: what it decides lives in the key-value store.
class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

    engine::ContextAttributes contextAttributes() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
