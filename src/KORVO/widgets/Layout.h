#pragma once

#include <string>

#include "KORVO/Engine.h"

/// 1 to 4, by the long side over the short side: below 1.45, below 1.69, below 1.92, and the rest.
int aspectBand(Size window);
int aspectBand();

/// The value for the window's aspect band, from the squarest screen to the longest.
template <class A, class B, class C, class D>
std::common_type_t<A, B, C, D> byAspect(A band1, B band2, C band3, D band4) {
    switch (aspectBand()) {
        case 1: return band1;
        case 2: return band2;
        case 3: return band3;
        default: return band4;
    }
}

/// Whether the window is wider than tall.
bool isLandscape();

/// "_4_3", "_16_10", "_16_9" or "_18_9".
const char* aspectSuffix();
/// "splash.jpg" becomes "splash_4_3.jpg".
std::string withAspectSuffix(const std::string& file);

/// These set the scale at which the node's content box has that extent, whatever its scale was.
void scaleToWidth(Node* node, float width);
void scaleToHeight(Node* node, float height);
void stretchTo(Node* node, Size size);
/// Stretches the node to the window's size and puts it there, whatever its anchor.
void stretchToCover(Node* node);

/// The point at fractions of a node's content box, in the node's own space: where to put one of its children.
Vec2 pointIn(const Node* node, float u, float v);
