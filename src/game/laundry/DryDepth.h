#pragma once

/// What lies in front of what at the drying line.
struct DryDepth {
    enum {
        Sun = 1,
        Fog = 2,
        Cloud = 3,
        Rack = 4,
        // Each line has its open pegs 10 behind it, its garments 10 in front and its pegs 20 in front.
        UpperLine = 30,
        LowerLine = 70,
        Basket = 130,
        BasketRim = 131,
        Rain = 140,
        StormCloud = 150,
        Carried = 160,
        Home = 170,
        Hint = 190,
        Reward = 200,
    };
};
