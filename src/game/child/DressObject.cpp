/*
 * Turns ended and cancelled touches into releases, and derives a piece's base name from its file
 * name.
 */
#include "game/child/DressObject.h"

DressObject* DressObject::create(const std::string& file) {
    auto* piece = make<DressObject>();
    if (!piece->initWithFile(file)) return nullptr;
    piece->setfilename(file);
    return piece;
}

void DressObject::onTouchEnded(const Touch&) {
    reportRelease();
    setIsPressed(false);
}

std::string DressObject::getBaseName() const {
    constexpr size_t EXTENSION_LENGTH = 4;
    const std::string file = getfilename();
    // The cap keeps the subtraction from wrapping: a three-character name gives an empty string.
    return file.substr(0, file.size() - std::min(file.size(), EXTENSION_LENGTH));
}
