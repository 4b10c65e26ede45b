/// What an element asks of its parent's layout. The fields are the templates' attributes; docs/interface.md explains.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>

#include "engine/gui/layout/Length.h"

namespace vx {

struct Placement {
    Length width, height;
    float minWidth = 0, minHeight = 0;
    float maxWidth = Infinity, maxHeight = Infinity;
    /// Distances from the parent's edges. Any of these, or `x` or `y`, takes the element out of a row, column or grid.
    Length left, right, top, bottom;
    /// Distances from the parent's centre, y down.
    Length x, y;
    Edges margin;
    /// Its share of the spare room along a row or column.
    float grow = 0;
    /// Across a row or column, in place of the parent's `align`.
    std::optional<Align> self;

    /// These take an axis: 0 across, 1 down.
    const Length& SizeOn(int axis) const { return axis == 0 ? width : height; }
    const Length& StartOn(int axis) const { return axis == 0 ? left : top; }
    const Length& EndOn(int axis) const { return axis == 0 ? right : bottom; }
    const Length& CentreOn(int axis) const { return axis == 0 ? x : y; }
    float Limit(int axis, float size) const {
        return axis == 0 ? Clamp(size, minWidth, maxWidth) : Clamp(size, minHeight, maxHeight);
    }
    bool IsAnchoredOn(int axis) const { return StartOn(axis).IsSet() || EndOn(axis).IsSet() || CentreOn(axis).IsSet(); }
    bool IsAnchored() const { return IsAnchoredOn(0) || IsAnchoredOn(1); }
};
BOOST_DESCRIBE_STRUCT(Placement, (),
                      (width, height, minWidth, minHeight, maxWidth, maxHeight, left, right, top, bottom, x, y, margin,
                       grow, self))

}  // namespace vx
