#pragma once

#include <functional>
#include <vector>

#include "KORVO/widgets/KORVO_TouchObject.h"

/// The soap bubbles that lie on the child. Once it is full, each new bubble takes the place of the oldest.
class FoamRing {
public:
    static constexpr char PICTURE[] = "bolleSchiuma.png";

    /// `remove` takes away a bubble that has faded; without it the bubble just leaves its parent.
    explicit FoamRing(size_t capacity, std::function<void(Node&)> remove = {});

    /// Deaf to touches and frothing, for the caller to scale, place and give a parent.
    static KORVO_TouchObject* createBubble();
    /// Gives any sprite the look of foam: turned at random, a little translucent, and never still.
    static void froth(Sprite* bubble);

    /// The bubble swells from nothing to the scale and opacity that it has now.
    void add(Sprite* bubble);
    /// The ring is empty at once; its bubbles take a moment to fade.
    void rinse();

    bool isEmpty() const { return bubbles_.empty(); }
    size_t size() const { return bubbles_.size(); }

private:
    void dissolve(Sprite* bubble) const;

    size_t capacity_;
    std::function<void(Node&)> remove_;
    std::vector<RefPtr<Sprite>> bubbles_;
    size_t index_ = 0;
};
