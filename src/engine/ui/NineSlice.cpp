/*
 * Builds a 4 by 4 grid of points whose inner lines follow the box while their places in the
 * picture stay at its thirds, so the middle bands stretch and the corners do not.
 */
#include "engine/ui/NineSlice.h"

#include "engine/render/DrawList.h"

namespace engine {

NineSlice* NineSlice::create(const std::string& file) {
    auto* slices = make<NineSlice>();
    return slices->initWithFile(file) ? slices : nullptr;
}

void NineSlice::draw(DrawList& list, const Transform& toWorld) {
    const SpriteFrame* frame = getSpriteFrame();
    if (!frame) return;
    const Vec2 box = getContentSize().toVec2();
    const Vec2 third = frame->size().toVec2() / 3.0f;
    // One factor for both axes keeps the corners in shape. With thirds of 30 by 30 in a box 40 by
    // 200 it is 40 / 60: corners of 20 by 20, and a middle column of no width.
    const Vec2 corner = third * std::min({1.0f, box.x / (2 * third.x), box.y / (2 * third.y)});
    const Vec2 cuts[] = {{0, 0}, corner, box - corner, box};

    // One mesh, so that no seam can open between the slices.
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices.push_back({{cuts[column].x, cuts[row].y}, frame->uv().at(column / 3.0f, 1 - row / 3.0f)});
            if (row == 3 || column == 3) continue;
            for (const int step : {0, 1, 4, 4, 1, 5}) indices.push_back(static_cast<uint16_t>(4 * row + column + step));
        }
    }
    list.addMesh({frame->texture()}, toWorld, vertices, indices, getDisplayedColor());
}

}  // namespace engine
