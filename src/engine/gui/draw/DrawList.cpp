/*
 * Sorts quads into batches while keeping the order of whatever overlaps. A coarse grid over the
 * target remembers the highest batch index drawn in each cell, and new quads join the first batch
 * of matching paint and clip from the highest index under them onward, or else a new one at the
 * end.
 */
#include "engine/gui/draw/DrawList.h"

#include <algorithm>

namespace vx {

void DrawList::Reset(Vec2 targetSize) {
    cellsPerPixel = Vec2(Columns, Rows) / glm::max(targetSize, Vec2(1));
    topmost = {};
    used = 0;
}

std::vector<GuiQuad>& DrawList::QuadsFor(const Paint& paint, const ClipRegion& clip, const Rect& bounds) {
    const Rect seen = bounds.Intersection(clip.Area);
    // Clamps to the grid, so an edge right at the target's end falls in the last cell.
    const auto cell = [](float at, int count) { return at > 0 ? int(std::min(at, float(count - 1))) : 0; };
    const int left = cell(seen.x * cellsPerPixel.x, Columns);
    const int right = cell((seen.x + seen.width) * cellsPerPixel.x, Columns);
    const int bottom = cell(seen.y * cellsPerPixel.y, Rows);
    const int top = cell((seen.y + seen.height) * cellsPerPixel.y, Rows);

    uint16_t index = 0;
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column) index = std::max(index, topmost[row][column]);

    const auto suits = [&](const DrawBatch& b) { return b.Paint == paint && b.Clip == clip; };
    while (index < used && !suits(batches[index])) ++index;
    if (index == used) {
        // Batches left from earlier frames are used again, which keeps the memory of their quads.
        if (++used > batches.size()) batches.emplace_back();
        DrawBatch& batch = batches[index];
        batch.Paint = paint;
        batch.Clip = clip;
        batch.Quads.clear();
    }

    for (int row = bottom; row <= top; ++row) std::fill_n(&topmost[row][left], right - left + 1, index);
    return batches[index].Quads;
}

}  // namespace vx
