/*
 * Draws the change between two scenes from its progress. Handover gives each half of the time to
 * one scene and tells a look how far away that scene is; Slide draws both at once, side by side.
 * The functions at the end choose the look or the side.
 */
#include "engine/actions/Transitions.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

Rect window() {
    return {{0, 0}, stage().windowSize()};
}

/// What a scene keeps beyond the window's edges stays out of sight.
void drawScene(DrawList& list, Scene& scene, const Transform& placement) {
    list.scissored(transformed(window(), placement), [&] { scene.visit(list, placement); });
}

// The rightmost factor acts first: the window's centre goes to the origin, the transform is
// applied there, and the centre goes back.
Transform aboutCentre(const Transform& transform) {
    return translation(window().centre()) * transform * translation(-window().centre());
}

/// Shows one scene at a time: the old one going away, then the new one coming back.
class Handover : public Transition {
public:
    /// `away` runs from 0 to 1 for the old scene, then from -1 to 0 for the new one.
    using Look = std::function<void(DrawList&, Scene&, float away)>;

    Handover(float duration, Look look) : Transition(duration), look_(std::move(look)) {}

    void draw(DrawList& list, Scene& from, Scene& to, float progress) override {
        if (progress < 0.5f) {
            look_(list, from, 2 * progress);
        } else {
            // At 0.75 this gives -0.5, half way back. The value jumps from 1 to -1 at the middle,
            // so a look should hide its scene at both.
            look_(list, to, 2 * progress - 2);
        }
    }

private:
    Look look_;
};

class Slide : public Transition {
public:
    Slide(float duration, Vec2 side) : Transition(duration), side_(side) {}

    void draw(DrawList& list, Scene& from, Scene& to, float progress) override {
        const Vec2 whole = side_ * window().size.toVec2();
        // What is left shrinks as a square, so the slide slows down: at 0.5 a quarter remains.
        // From the left edge of a window 800 wide, the new scene is then at -200 and the old one
        // at 600.
        const Vec2 left = whole * (1 - progress) * (1 - progress);
        drawScene(list, from, translation(left - whole));
        drawScene(list, to, translation(left));
    }

private:
    Vec2 side_;
};

}  // namespace

Transition* fadeTransition(float duration, Color3 through) {
    return make<Handover>(duration, [through](DrawList& list, Scene& scene, float away) {
        scene.visit(list, IDENTITY);
        list.addFill(IDENTITY, window(), withAlpha(through, Color4F::toByte(std::abs(away))));
    });
}

Transition* angularFlipTransition(float duration, FlipOver over) {
    const float quarterTurn = over == FlipOver::Right ? 90 : -90;
    return make<Handover>(duration, [quarterTurn](DrawList& list, Scene& scene, float away) {
        constexpr float SLANT = 45;
        const Transform turn = cardTurn(quarterTurn * away, stage().eyeDistance());
        drawScene(list, scene, aboutCentre(rotation(SLANT) * turn * rotation(-SLANT)));
    });
}

Transition* rotoZoomTransition(float duration) {
    return make<Handover>(duration, [](DrawList& list, Scene& scene, float away) {
        constexpr float SPIN = 720, SMALLEST = 0.001f;
        // Kept above 0, which would leave a transform without an inverse.
        const float scale = std::max(1 - std::abs(away), SMALLEST);
        drawScene(list, scene, aboutCentre(rotation(SPIN * away) * scaling(Vec2(scale))));
    });
}

Transition* slideTransition(float duration, WindowEdge from) {
    // In the order of `WindowEdge`, whose value is the index; y points up, so the bottom is -1.
    const Vec2 sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    return make<Slide>(duration, sides[static_cast<int>(from)]);
}

}  // namespace engine
