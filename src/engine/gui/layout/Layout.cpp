/*
 * Sizes and places children in a line or a grid, in two passes that share their code.
 * MeasureChildren calls SizeLine or SizeCells with `settled` false, when percentages, growth and
 * stretching do not count yet. Arrange calls them again with the final area and `settled` true,
 * then hands each child its rectangle. Sizes include margins throughout, and PlaceAt takes these
 * off at the end.
 */
#include "engine/gui/layout/Layout.h"

#include "engine/gui/GuiRect.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

/// Takes `excess` from the widest of the children that may give way, so that a long text shrinks before a short one.
void Squeeze(Arranger::Children children, std::vector<Vec2>& sizes, float excess) {
    // Bisects for a common cap on the widths. Widths of 300 and 100 with an excess of 80 end near
    // 220 and 100.
    constexpr int Halvings = 16;
    const auto narrowed = [&](size_t i, float cap) {
        // A child with a set width keeps it, and the others stop at their minimum width plus
        // margins.
        if (children[i]->width.IsSet()) return sizes[i].x;
        return std::min(sizes[i].x, std::max(cap, children[i]->minWidth + children[i]->margin.Total().x));
    };
    float low = 0;
    // Needs at least one child, which MeasureChildren and Arrange ensure by returning early when
    // there are none.
    float high = std::ranges::max(sizes, {}, [](Vec2 size) { return size.x; }).x;
    for (int step = 0; step < Halvings; ++step) {
        const float cap = (low + high) / 2;
        float saved = 0;
        for (size_t i = 0; i < sizes.size(); ++i) saved += sizes[i].x - narrowed(i, cap);
        (saved >= excess ? low : high) = cap;
    }
    // `low` is a cap known to save enough. If none does, it is still 0, so the children shrink to
    // their minimums and the line overflows.
    for (size_t i = 0; i < sizes.size(); ++i) sizes[i].x = narrowed(i, low);
}

float Gaps(size_t count, float gap) {
    return count > 1 ? float(count - 1) * gap : 0;
}

/// `topLeft` runs down from the area's top left corner, and `size` includes the margins.
void PlaceAt(GuiRect& child, const Rect& area, Vec2 topLeft, Vec2 size, float lean) {
    child.Place(child.margin.Shrink({area.x + topLeft.x, area.y + area.height - topLeft.y - size.y, size.x, size.y}),
                lean);
}

}  // namespace

VX_COMPONENT(Layout);

void Layout::SetGap(Vec2 value) {
    gap = value;
    GetRect().Invalidate();
}

void Layout::SetCellSize(Vec2 value) {
    cell = value;
    GetRect().Invalidate();
}

Align Layout::CrossAlign(const GuiRect& child) const {
    return child.self.value_or(align.value_or(flow == Flow::Row ? Align::Center : Align::Stretch));
}

// The child's size across the line, without margins. In a row `size.x` must already be final,
// since the height is taken at that width.
float Layout::CrossSize(GuiRect& child, Vec2 size, Vec2 room, bool settled) const {
    const int cross = 1 - MainAxis();
    const Vec2 margin = child.margin.Total();
    const Vec2 inside = glm::max(room - margin, Vec2(0));
    const Length& given = child.SizeOn(cross);
    if (given.IsSet()) return child.Limit(cross, given.Of(settled ? room[cross] : 0));
    // An explicit "auto" is not Unset, so such a child keeps the size of its content even under
    // Stretch.
    if (settled && given.Is == Length::Kind::Unset && CrossAlign(child) == Align::Stretch)
        return child.Limit(cross, inside[cross]);
    return cross == 0 ? child.Measure({inside.x, Infinity}).x : child.HeightAt(size.x - margin.x, inside.y);
}

std::vector<Vec2> Layout::SizeLine(Children children, Vec2 room, bool settled) const {
    const int main = MainAxis();
    std::vector<Vec2> sizes(children.size());
    float used = Gaps(children.size(), gap[main]);
    float growth = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        GuiRect& child = *children[i];
        Vec2& size = sizes[i];
        size = child.margin.Total();
        // In a column the width has to come first, as the height below is measured at it.
        if (main == 1) size.x += CrossSize(child, size, room, settled);
        if (child.SizeOn(main).IsSet())
            size[main] += child.Limit(main, child.SizeOn(main).Of(settled ? room[main] : 0));
        else if (settled && child.grow > 0)
            size[main] += child.Limit(main, 0);
        else if (main == 0)
            size.x += child.Measure({Infinity, room.y}).x;
        else
            size.y += child.HeightAt(size.x - child.margin.Total().x, Infinity);
        used += size[main];
        growth += child.grow;
    }

    const float spare = room[main] - used;
    // Rows alone are squeezed; a column that is too long overflows.
    if (spare < 0 && main == 0) Squeeze(children, sizes, -spare);
    for (size_t i = 0; i < children.size(); ++i) {
        GuiRect& child = *children[i];
        if (settled && spare > 0 && child.grow > 0) {
            const float margin = child.margin.Total()[main];
            // What a child at its maximum cannot take is not dealt out again, and ArrangeLine
            // finds it as spare room.
            sizes[i][main] = margin + child.Limit(main, sizes[i][main] - margin + spare * child.grow / growth);
        }
        // Row heights wait until here, because squeezing and growing have just changed the widths
        // they depend on.
        if (main == 0) sizes[i].y += CrossSize(child, sizes[i], room, settled);
    }
    return sizes;
}

Vec2 Layout::MeasureChildren(Children children, Vec2 room) {
    if (children.empty()) return {};
    if (flow == Flow::Grid) {
        const Cells cells = SizeCells(children, room, false);
        // Each cell brings a gap and the last one is taken off: five children in three columns of
        // 100 by 50 with gaps of 10 need 320 by 110.
        return Vec2(std::min(cells.Columns, int(children.size())), cells.Rows) * (cells.Size + gap) - gap;
    }
    const int main = MainAxis();
    Vec2 total;
    total[main] = Gaps(children.size(), gap[main]);
    for (const Vec2& size : SizeLine(children, room, false)) {
        total[main] += size[main];
        total[1 - main] = std::max(total[1 - main], size[1 - main]);
    }
    return total;
}

void Layout::Arrange(Children children, const Rect& area) {
    if (children.empty()) return;
    if (flow == Flow::Grid)
        ArrangeGrid(children, area);
    else
        ArrangeLine(children, area);
}

void Layout::ArrangeLine(Children children, const Rect& area) const {
    const int main = MainAxis(), cross = 1 - main;
    const Vec2 room = area.Size();
    const std::vector<Vec2> sizes = SizeLine(children, room, true);
    // Counted afresh from the final sizes, since limits may have left room over or kept the line
    // too long.
    float spare = room[main] - Gaps(children.size(), gap[main]);
    for (const Vec2& size : sizes) spare -= size[main];
    // With three children, 60 to spare and a gap of 10, the step is 40. A single child or a full
    // line falls back to the start.
    const bool spreads = justify == Align::Between && children.size() > 1 && spare > 0;
    const float step = gap[main] + (spreads ? spare / float(children.size() - 1) : 0);

    Vec2 at;
    at[main] = spare * ShareBefore(justify);
    for (size_t i = 0; i < children.size(); ++i) {
        const Align side = CrossAlign(*children[i]);
        // What cannot be stretched, having a size of its own, is centred.
        at[cross] = (room[cross] - sizes[i][cross]) * (side == Align::Stretch ? 0.5f : ShareBefore(side));
        PlaceAt(*children[i], area, at, sizes[i], ShareBefore(main == 0 ? justify : side));
        at[main] += sizes[i][main] + step;
    }
}

Layout::Cells Layout::SizeCells(Children children, Vec2 room, bool settled) const {
    const int count = int(children.size());
    // Columns share the width when their number is given, the cell has no width and no child sets
    // its own.
    const bool sharesWidth = cell.x <= 0 && columns > 0 &&
                             std::ranges::none_of(children, [](GuiRect* child) { return child->width.IsSet(); });
    // With 320 units, three columns and gaps of 10, each gets 330 / 3 - 10 = 100.
    const float share = sharesWidth ? std::max(0.f, (room.x + gap.x) / float(columns) - gap.x) : Infinity;

    Cells cells{cell, columns, 0};
    if (sharesWidth && settled) {
        cells.Size.x = share;
    } else if (cell.x <= 0) {
        for (GuiRect* child : children)
            cells.Size.x = std::max(cells.Size.x, child->Measure({share, Infinity}).x + child->margin.Total().x);
    }
    // A given cell height leaves nothing to loop over. Otherwise the tallest child decides,
    // measured at the cell width found above.
    for (GuiRect* child : cell.y <= 0 ? children : Children()) {
        const Vec2 margin = child->margin.Total();
        cells.Size.y = std::max(cells.Size.y, child->HeightAt(cells.Size.x - margin.x, Infinity) + margin.y);
    }

    // Keeps rounding from losing a column that fits exactly, such as three of 100 with gaps of 10
    // in 320.
    constexpr float Slack = 0.01f;
    // Rounds up, so seven children in three rows take three columns. A number of rows overrides a
    // number of columns.
    if (rows > 0) cells.Columns = (count + rows - 1) / rows;
    if (cells.Columns <= 0) cells.Columns = FloorToInt((room.x + gap.x + Slack) / (cells.Size.x + gap.x));
    // At least one column, which also keeps the division below from dividing by zero. In unbounded
    // width the limit is the number of children.
    if (columns <= 0) cells.Columns = Clamp(cells.Columns, 1, std::isfinite(room.x) ? 1000 : count);
    cells.Rows = (count + cells.Columns - 1) / cells.Columns;
    return cells;
}

void Layout::ArrangeGrid(Children children, const Rect& area) const {
    const Cells cells = SizeCells(children, area.Size(), true);
    const Vec2 pitch = cells.Size + gap;
    const int count = int(children.size());
    const Vec2 spare = area.Size() - (Vec2(std::min(cells.Columns, count), cells.Rows) * pitch - gap);
    // Stretch and Between have no share before them, so a grid with either starts at the top left.
    const Vec2 start = spare * Vec2(ShareBefore(justify), ShareBefore(align.value_or(Align::Start)));
    for (int i = 0; i < count; ++i) {
        // A grid of so many rows grows sideways, and so fills column by column.
        const Vec2 index = rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % cells.Columns, i / cells.Columns);
        PlaceAt(*children[size_t(i)], area, start + index * pitch, cells.Size, 0);
    }
}

}  // namespace vx
