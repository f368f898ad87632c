#pragma once

#include "game/common/ZoomLayer.h"

class CharacterNode;

/// Base of the park and the mud fight: a landscape with the house in it, the zoom's sounds, the finger's place and
/// the way home. Input is off until the arrival zoom has ended.
class OutdoorPage : public ZoomLayer {
public:
    /// The sheet of the things to throw, which is unloaded with the page.
    static constexpr char THROWABLES_SHEET[] = "park_UntitledSheet.plist";

    ~OutdoorPage() override;

    /// Subclasses run this first. The page hears every touch that nothing swallows, and lets it pass.
    bool init() override;
    void onEnter() override;
    void startingToState1() override;
    void startingToState2() override;

    // These keep `touchPoint_` and `tracking_`; overrides call them first.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { tracking_ = false; }
    void onTouchCancelled(const Touch&) override { tracking_ = false; }

    /// Reports the time spent here, builds the house as the game state now has it, and zooms into it.
    virtual void gotoMainPage();

protected:
    static constexpr int GROUND_Z = 20;

    /// The pictures from back to front. The hills keep their shape at the window's width; the rest are stretched.
    struct Landscape {
        const char* sky;
        const char* hills;
        const char* ground;
        const char* foreground;
        int foregroundZ;
    };

    /// Where the house stands in the hills' picture, and how it leans.
    struct HousePlot {
        Vec2 position;
        float scale;
        float rotation;
    };

    /// `pageName` is the class name, as analytics know the page.
    explicit OutdoorPage(std::string pageName);

    /// Afterwards the hills are the zoom's background, the ground its layer 1 and the foreground its layer 2.
    void addLandscape(const Landscape& landscape);
    /// Follows `addLandscape`, and sets up the zoom.
    void addHouse(const HousePlot& plot);
    /// Marks the child dirty, and puts what it wears among the dirty laundry.
    static void soil(const CharacterNode* child);
    /// Counts the visit as a success, for a page that leaves by its balloon.
    void trackSuccess() const;

    /// Where the last touch began or moved to, and whether it is still down.
    Vec2 touchPoint_{0, 0};
    bool tracking_ = false;

private:
    Sprite* addStretched(const char* file, int z);
    void trackTimeSpent() const;

    std::string pageName_;
    double startTime_ = 0;
};
