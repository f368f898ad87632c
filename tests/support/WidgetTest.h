#pragma once

#include <gmock/gmock.h>

#include "KORVO/widgets/KORVO_PanelLayer.h"
#include "engine/platform/Audio.h"
#include "support/EngineTest.h"

/// The least that a panel can be.
class BarePanel : public KORVO_PanelLayer {
public:
    bool init() override {
        setPanelNode(Node::create());
        return KORVO_PanelLayer::init();
    }
};

/// For testing the framework's widgets: notes what their selectors report and what they play.
class WidgetTest : public EngineTest {
protected:
    using EngineTest::EngineTest;
    using Names = std::vector<std::string>;

    static inline const Vec2 MIDDLE{384, 512};
    static inline const Vec2 FAR_AWAY{20, 20};

    Selector note(const std::string& event) {
        return [this, event](Ref*) { events_.push_back(event); };
    }
    /// Both give what has happened since they were last asked.
    Names events() { return std::exchange(events_, {}); }
    static Names sounds() {
        const Names played = audio().played();
        audio().clearPlayed();
        return played;
    }

    template <class T>
    T* add(T* node, Vec2 position = {0, 0}) {
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }

    static Vec2 placeOf(const std::string& picture) { return Player::findPicture(picture).value().box.centre(); }
    void tap(const std::string& picture) { player().tap(placeOf(picture)); }

    /// The sum that the parental gate asks, and its answer.
    static std::string gateQuestion() { return Player::findText("* + * =").value().name; }
    static int gateAnswer() { return gateQuestion()[0] - '0' + gateQuestion()[4] - '0'; }
    /// Waits for the gate to come to rest, and answers it.
    void passGate() {
        wait(1.5f);
        tap(format("kidscontrol_btn_%d.png", gateAnswer()));
        wait(1);
    }

private:
    Names events_;
};
