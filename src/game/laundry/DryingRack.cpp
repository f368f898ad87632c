/*
 * Builds the rack, its lines and its pegs as separate sprites on the page and keeps track of which
 * garment hangs where. Each peg has a closed and an open picture, and the closed one's position
 * and depth decide where a garment goes. offer() fills a peg and unpeg() frees it.
 */
#include "game/laundry/DryingRack.h"

#include "KORVO/widgets/Layout.h"
#include "KORVO/widgets/Sound.h"
#include "game/laundry/DryDepth.h"

namespace {

// As shares of the rack's height.
constexpr float UPPER_LINE = 0.925f;
constexpr float LOWER_LINE = 0.62f;

// As shares of the window's width.
constexpr float OPENING_DISTANCE = 0.2f;
constexpr float TAKING_DISTANCE = 0.075f;

constexpr int DEPTH_STEP = 10;

}  // namespace

void DryingRack::addTo(Node* page) {
    const Size window = stage().windowSize();
    rack_ = KORVO_TouchObject::create("stendinoBase_DryPage.png");
    scaleToWidth(rack_, window.width);
    rack_->setPosition(window.width / 2, 0.03125f * window.height + rack_->getBoundingBox().size.height / 2);
    rack_->setNotPassThrough(false);
    page->addChild(rack_, DryDepth::Rack);

    addPart("stendinoFilo_DryPage.png", {0.5f, UPPER_LINE}, DryDepth::UpperLine);
    addPart("stendinoFilo_DryPage.png", {0.5f, LOWER_LINE}, DryDepth::LowerLine);
    addPeg(1, "mollettaAD_DryPage.png", {0.65f, UPPER_LINE}, DryDepth::UpperLine, 15);
    addPeg(2, "mollettaAS_DryPage.png", {0.32f, UPPER_LINE}, DryDepth::UpperLine, -15);
    addPeg(3, "mollettaBD_DryPage.png", {0.72f, LOWER_LINE}, DryDepth::LowerLine, 15);
    addPeg(4, "mollettaBS_DryPage.png", {0.35f, LOWER_LINE}, DryDepth::LowerLine, -15);
}

Sprite* DryingRack::addPart(const char* file, Vec2 place, int z) {
    auto* part = Sprite::create(file);
    part->setScale(rack_->getScale());
    // The part belongs to the page and not to the rack, so that garments can be drawn between
    // lines and pegs. The rack must therefore be scaled, placed and added first.
    part->setPosition(rack_->getBoundingBox().at(place.x, place.y));
    rack_->getParent()->addChild(part, z);
    return part;
}

void DryingRack::addPeg(int number, const char* file, Vec2 place, int lineZ, float openSkew) {
    Peg& peg = pegs_[number - 1];
    peg.closed = addPart(file, place, lineZ + 2 * DEPTH_STEP);
    peg.closed->setTag(number);
    peg.open = addPart(file, place, lineZ - DEPTH_STEP);
    peg.open->setSkewX(openSkew);
    peg.open->setVisible(false);
}

int DryingRack::lastFreePeg() const {
    // With garments on pegs 4 and 2 this gives 3.
    int number = PEG_COUNT;
    while (number > 0 && pegs_[number - 1].garment) --number;
    return number;
}

std::vector<WetGarment> DryingRack::hangingGarments() const {
    std::vector<WetGarment> garments;
    for (const Peg& peg : pegs_) {
        if (peg.garment) garments.push_back(peg.garment);
    }
    return garments;
}

bool DryingRack::offer(WetGarment garment, Vec2 finger) {
    for (Peg& peg : pegs_) {
        // In a window 1000 wide, a free peg opens when the finger is less than 200 away and takes
        // the garment at less than 75. The first such peg in order wins, even if a later one is
        // nearer.
        const float distance = glm::distance(finger, peg.closed->getPosition()) / stage().windowSize().width;
        peg.open->setVisible(!peg.garment && distance < OPENING_DISTANCE);
        if (peg.garment || distance >= TAKING_DISTANCE) continue;

        // Pegs passed earlier in this loop may have been opened.
        closePegs();
        // On the lower line the closed peg is at 90, so the garment goes to 80, in front of the
        // line at 70.
        garment.hangAt(peg.closed->getPosition(), peg.closed->getLocalZOrder() - DEPTH_STEP);
        peg.garment = garment;
        playSound("mollette.mp3");
        return true;
    }
    return false;
}

void DryingRack::closePegs() {
    for (Peg& peg : pegs_) peg.open->setVisible(false);
}

void DryingRack::unpeg(const WetGarment& garment) {
    for (Peg& peg : pegs_) {
        if (peg.garment.sprite() == garment.sprite()) peg.garment = {};
    }
}
