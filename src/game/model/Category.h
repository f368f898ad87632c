#pragma once

/// The ids of the catalogue's categories that the game relies on.
namespace category {

constexpr int HEAD = 1;
constexpr int EYES = 2;
constexpr int EXPRESSION = 3;
constexpr int HAIR = 4;
constexpr int FOOTWEAR = 5;
constexpr int TOP = 6;
constexpr int BOTTOM = 7;
constexpr int BODY = 20;

/// What can be taken off, hangs in the wardrobe and goes through the laundry.
constexpr int GARMENTS[] = {FOOTWEAR, TOP, BOTTOM};

}  // namespace category
