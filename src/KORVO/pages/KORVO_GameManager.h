#pragma once

namespace engine {
class Scene;
}

/// What the framework needs from the game: its pages by number, and whether it has run before.
class KORVO_GameManager {
public:
    KORVO_GameManager(const KORVO_GameManager&) = delete;
    KORVO_GameManager& operator=(const KORVO_GameManager&) = delete;
    virtual ~KORVO_GameManager();

    /// The game's state object, which makes itself known by being constructed; null before that.
    static KORVO_GameManager* current() { return current_; }

    /// A new scene holding the page of that number, or null. `animate` is whether the page plays its entry curtain.
    virtual engine::Scene* getScene(int type, bool animate) = 0;
    /// The number of the home page.
    virtual int getMainScene() const = 0;

    static bool isFirstRun();

    bool getMainPageCreated() const { return mainPageCreated_; }
    void setMainPageCreated(bool created) { mainPageCreated_ = created; }

protected:
    KORVO_GameManager() { current_ = this; }

private:
    static inline KORVO_GameManager* current_ = nullptr;
    bool mainPageCreated_ = false;
};
