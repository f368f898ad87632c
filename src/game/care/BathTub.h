#pragma once

#include <optional>
#include <vector>

#include "KORVO/widgets/KORVO_TouchObject.h"
#include "KORVO/widgets/PixelProbe.h"

/// The tub ("vasca") with its water and all that happens in it. The child sits between the tub and its front.
/// Points and boxes are in the page's space.
class BathTub {
public:
    void build(Node* page, Selector onRelease);
    /// Gives the child the patch of water that covers it from the waist down, unseen until it lands.
    void addBodyWater(Node* child);
    /// Puts that patch back in front of everything else at its depth.
    void raiseBodyWater();

    Rect box() const { return base_->getBoundingBox(); }
    Vec2 pointAt(float u, float v) const { return box().at(u, v); }
    Vec2 bathSpot() const { return pointAt(0.5f, 0.65f); }
    /// Where toys land and bottles pour.
    Vec2 centre() const { return pointAt(0.5f, 0.45f); }
    float dropRadius() const { return 0.45f * box().size.width; }
    float pourRadius() const { return 0.75f * box().size.width; }

    /// Whether the tub is drawn at that point of the window.
    bool isDrawnAt(Vec2 location) const;
    /// Whether that point of the child's box is under water or behind the front once the child sits in the tub.
    bool hides(const Node* child, Vec2 point) const;

    void childLands();
    void childLeaves();
    void childIsOut() { bodyWater_->setOpacity(0); }

    void tint(Color3 color);
    /// Replaces the flowers on the water.
    void scatterFlowers(const std::string& picture, int tag);
    /// The toy, a child of the page, splashes in at the centre and floats until `stopFloating`.
    void dropIn(KORVO_TouchObject* toy);
    static bool isFloating(const Node* toy);
    static void stopFloating(Node* toy);

private:
    Vec2 flowerPlace(int column, int row) const;
    void moveInVasca(KORVO_TouchObject* toy) const;
    void bigSplash(Node* parent) const;
    /// "Wets the screen".
    void bagnaSchermo() const;

    Node* page_ = nullptr;
    RefPtr<KORVO_TouchObject> base_;
    RefPtr<Sprite> water_;
    RefPtr<Sprite> front_;
    RefPtr<Sprite> bodyWater_;
    std::vector<RefPtr<Node>> flowers_;
    // Read back at the first question of `hides`, which is asked of many points while the page is built.
    mutable std::optional<DrawnPixels> frontPixels_, bodyWaterPixels_;
};
