#pragma once

/// What lies in front of what at the sink.
namespace SinkDepth {
enum {
    Background = 0,
    Child = 10,
    FarRim = 20,
    Water = 30,
    Hands = 50,
    Stream = 60,
    NearRim = 70,
    Spout = 80,
    Taps = 90,
    Tools = 100,
    Reward = 103,
    LiftedTools = 110,
    HomeButton = 120,
    Hint = 130,
};
}  // namespace SinkDepth
