#pragma once

#include <functional>
#include <vector>

#include "KORVO/widgets/KORVO_TouchObject.h"

/// What the bath and the sink do alike with their tools.
namespace washing {

using Stains = std::vector<RefPtr<KORVO_TouchObject>>;

/// The stains at that point of the window leave the list at once, then fade and leave their parent.
void wipeStains(Stains& stains, Vec2 location);

/// The tool straightens as it glides to `home`, in its parent's space. There `arrived` is called and the sound plays.
void flyHome(Node* tool, Vec2 home, std::function<void()> arrived, const std::string& soundFile);
bool isFlyingHome(const Node* tool);

}  // namespace washing
