#pragma once

#include <vector>

#include "game/child/Expression.h"

/// Three garments that the child has feelings about: one amazes it, one delights it and one it cannot stand.
class Favourites {
public:
    Favourites() = default;
    /// Draws three different entries of the list of ids, or as many as it has.
    explicit Favourites(std::vector<int> garments);

    /// `None` for any other garment.
    enExpressionTypes reactionTo(int garment) const;

private:
    std::vector<int> chosen_;
};
