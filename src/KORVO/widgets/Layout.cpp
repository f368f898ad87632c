/*
 * Sorts the window into four bands by its shape, names files by band, and scales or places nodes
 * from their content size. The scaling functions divide by that size, so it must not be zero.
 */
#include "KORVO/widgets/Layout.h"

int aspectBand(Size window) {
    // Long over short ignores orientation: 768x1024 and 1024x768 both give 1.33, band 1.
    const float ratio = std::max(window.width, window.height) / std::min(window.width, window.height);
    if (ratio < 1.45f) return 1;
    if (ratio < 1.69f) return 2;
    return ratio < 1.92f ? 3 : 4;
}

int aspectBand() {
    return aspectBand(stage().windowSize());
}

bool isLandscape() {
    return stage().windowSize().width > stage().windowSize().height;
}

const char* aspectSuffix() {
    return byAspect("_4_3", "_16_10", "_16_9", "_18_9");
}

std::string withAspectSuffix(const std::string& file) {
    // Without a dot rfind gives npos, which min turns into the length, so the suffix goes at the
    // end.
    return std::string(file).insert(std::min(file.rfind('.'), file.size()), aspectSuffix());
}

void scaleToWidth(Node* node, float width) {
    node->setScale(width / node->getContentSize().width);
}

void scaleToHeight(Node* node, float height) {
    node->setScale(height / node->getContentSize().height);
}

void stretchTo(Node* node, Size size) {
    node->setScale(size.width / node->getContentSize().width, size.height / node->getContentSize().height);
}

void stretchToCover(Node* node) {
    stretchTo(node, stage().windowSize());
    node->setPosition(node->getAnchorPoint() * stage().windowSize().toVec2());
}

Vec2 pointIn(const Node* node, float u, float v) {
    return Vec2(u, v) * node->getContentSize().toVec2();
}
