#include "game/care/Favourites.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {

constexpr enExpressionTypes REACTIONS[] = {enExpressionTypes::WowInOut, enExpressionTypes::HappyInOut,
                                           enExpressionTypes::SadInOut};

}  // namespace

Favourites::Favourites(std::vector<int> garments) {
    while (chosen_.size() < std::size(REACTIONS) && !garments.empty()) {
        const auto drawn = garments.begin() + engine::random::below(static_cast<int>(garments.size()));
        chosen_.push_back(*drawn);
        garments.erase(drawn);
    }
}

enExpressionTypes Favourites::reactionTo(int garment) const {
    const auto found = std::ranges::find(chosen_, garment);
    return found == chosen_.end() ? enExpressionTypes::None : REACTIONS[found - chosen_.begin()];
}
