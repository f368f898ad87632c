/*
 * Prepares the game for a test of one room and gives short ways to reach its page, state, child,
 * pictures and sounds. The page type is the template parameter, and a counting bridge stands in
 * for the real one to record tracked successes.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "KORVO/services/KORVO_Bridge.h"
#include "engine/platform/Audio.h"
#include "engine/platform/KeyValueStore.h"
#include "game/common/GameManager.h"
#include "support/EngineTest.h"

/// The running game, after the tutorial, for tests of one room.
template <class Page>
class CareTest : public GameTest {
protected:
    explicit CareTest(Size size = {768, 1024}) : GameTest({.size = size, .language = "en"}) {
        store().setBool("UDEF_FIRSTRUN", false);
        // Members are initialised before this body runs, so bridge_ already holds the bridge.
        KORVO_Bridge::setSharedBridge(bridge_.get());
    }

    // Gives null when the scene's first child is another kind of page, as after leaving the room.
    static Page* page() { return dynamic_cast<Page*>(stage().runningScene()->getChildren().front().get()); }
    static GameManager& state() { return *GameManager::sharedInstance(); }
    static CharacterNode* child() { return state().getCurrentCharacterNode(); }

    // Throws when no picture matches, which fails the test.
    static Player::Sight sight(const std::string& picture) { return Player::findPicture(picture).value(); }
    static long shown(const std::string& picture) {
        return std::ranges::count_if(Player::pictures(), [&](const auto& seen) { return matches(picture, seen.name); });
    }
    static long played(const std::string& sound) { return std::ranges::count(audio().played(), sound); }
    int successesTracked() const { return bridge_->successes; }

private:
    struct CountingBridge : KORVO_Bridge {
        void trackEvent(const std::string& category, const std::string&, const std::string&, int) override {
            if (category == "HappyPage") ++successes;
        }
        // Atomic, so the count stays right if events come from another thread.
        std::atomic<int> successes = 0;
    };

    RefPtr<CountingBridge> bridge_ = makeRef<CountingBridge>();
};
