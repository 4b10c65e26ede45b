/*
 * Places a child by its distances from the parent's edges or centre. Measure runs while the
 * parent's size is still open and so counts percentages as nothing; Place runs with the final area
 * and resolves them.
 */
#include "engine/gui/GuiRect.h"
#include "engine/gui/layout/Arranger.h"

namespace vx::Anchors {
namespace {

/// What the anchors and margins keep free on an axis.
float Insets(const GuiRect& child, int axis, float whole) {
    return child.StartOn(axis).Of(whole) + child.EndOn(axis).Of(whole) + child.margin.Total()[axis];
}

/// None when the content decides.
std::optional<float> GivenSize(GuiRect& child, int axis, float whole) {
    // A size of its own wins, then the stretch between two set edges or the whole axis. With 400
    // units, left 20, right 30 and no margin, that leaves 350, within the child's limits.
    const Length& size = child.SizeOn(axis);
    if (size.IsSet()) return child.Limit(axis, size.Of(whole));
    const bool spans = child.StartOn(axis).IsSet() && child.EndOn(axis).IsSet();
    const bool fills = !child.IsAnchoredOn(axis) && !child.HasContent();
    if (size.Is == Length::Kind::Auto || !(spans || fills)) return std::nullopt;
    return child.Limit(axis, whole - Insets(child, axis, whole));
}

/// 0 when it keeps to the start of the axis, 1 to the end, 0.5 to the centre.
float Side(const GuiRect& child, int axis) {
    return child.StartOn(axis).IsSet() ? 0 : child.EndOn(axis).IsSet() ? 1 : 0.5f;
}

}  // namespace

Vec2 Measure(GuiRect& child, Vec2 room) {
    const Vec2 insets{Insets(child, 0, 0), Insets(child, 1, 0)};
    Vec2 needed = child.Measure(glm::max(room - insets, Vec2(0))) + insets;
    // A percentage of the parent cannot help to decide the parent's size, so that axis asks for
    // nothing.
    for (int axis = 0; axis < 2; ++axis)
        if (child.SizeOn(axis).Is == Length::Kind::Share) needed[axis] = 0;
    return needed;
}

void Place(GuiRect& child, const Rect& area) {
    const Vec2 whole = area.Size();
    const Vec2 insets{Insets(child, 0, whole.x), Insets(child, 1, whole.y)};
    const Vec2 room = glm::max(whole - insets, Vec2(0));
    const auto width = GivenSize(child, 0, whole.x);
    const auto height = GivenSize(child, 1, whole.y);
    Vec2 size;
    // Width is settled first, because the height of the content depends on it.
    size.x = width ? *width : child.Measure({room.x, height.value_or(room.y)}).x;
    size.y = height ? *height : child.HeightAt(size.x, room.y);

    Vec2 fromTopLeft{child.margin.Left, child.margin.Top};
    for (int axis = 0; axis < 2; ++axis) {
        const bool spans = child.StartOn(axis).IsSet() && child.EndOn(axis).IsSet();
        // Negative when the child is larger than its room; a centred child then sticks out equally
        // on both sides.
        const float spare = whole[axis] - insets[axis] - size[axis];
        // With 400 units, a width of 100 and x at 50, the left edge lands at 50 + 300 * 0.5 = 200.
        fromTopLeft[axis] += child.StartOn(axis).Of(whole[axis]) + child.CentreOn(axis).Of(whole[axis]) +
                             spare * (spans ? 0.5f : Side(child, axis));
    }
    // Turns y over: in an area 300 high, a child 40 high and 10 from the top gets y = 250.
    child.Place({area.x + fromTopLeft.x, area.y + area.height - fromTopLeft.y - size.y, size.x, size.y},
                Side(child, 0));
}

}  // namespace vx::Anchors
