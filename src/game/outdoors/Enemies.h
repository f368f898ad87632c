#pragma once

#include <array>
#include <vector>

#include "game/outdoors/BushNode.h"
#include "game/outdoors/ChildNode.h"
#include "game/outdoors/GrandmaNode.h"

/// The cast of the mud fight: where each stands, who comes out next and who is hit. They are children of the page.
class Enemies {
public:
    enum class Victim { Nobody, Child, Grandma };

    /// The depth of flying mud. Whoever walks is behind it, the more so the higher up the window.
    static constexpr int MUD_Z = 60;

    void addTo(Node* page);
    /// One turn of the director. `level` children may be out at a time, and as many bushes.
    void sendOut(int level);
    /// The places of those who have thrown since the last call.
    std::vector<Vec2> takeThrows();
    /// Mud lands at `point`, and hits one of them at most.
    Victim hitAt(Vec2 point);
    /// Takes everyone out of sight, for good.
    void dismiss();

    std::array<ChildNode*, 6> kids{};
    std::array<BushNode*, 2> bushes{};
    std::array<GrandmaNode*, 2> grandmas{};

private:
    void sendChild(int level);
    void sendBushes(int level);
    void sendGrandma();
};
