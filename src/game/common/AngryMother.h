#pragma once

#include <functional>

#include "KORVO/Engine.h"
#include "game/model/Etnia.h"

/// The mother who leans in from the left of a page to scold. Add her to the page, then have her `scold` or `comeIn`.
class AngryMother : public Sprite {
public:
    /// Where she starts from, beyond the page's left edge.
    enum class From { Left, BottomLeft };

    /// Sized for the window and out of sight. Null when her picture does not load.
    static AngryMother* create(enEtnia etnia, Vec2 anchor, From from = From::Left);

    /// The move that brings her to `place`.
    static Action* comeIn(Vec2 place, float seconds = 0.25f) { return easeSineInOut(moveTo(seconds, place)); }
    /// Runs `entrance`, babbles for two seconds, goes back out and removes herself. Both callbacks may be empty, and
    /// neither is called once her page has gone.
    void scold(Action* entrance, std::function<void()> onLeaving, std::function<void()> onGone);

private:
    /// Her second frame, "F1", fades in and out over the first while she babbles.
    void showAngryMomF1();

    enEtnia etnia_ = FIRST_ETNIA;
};
