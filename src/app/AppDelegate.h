#pragma once

#include "engine/Application.h"

class AppDelegate : public engine::Application {
public:
    bool onLaunch() override;
};
