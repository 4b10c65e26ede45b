/// Flat outlines, for stamping onto a mesh or for sweeping into a solid.
#pragma once

#include "tools/bake/mesh/Curves.h"

namespace vx::bake {

using Outline = std::vector<Vec2>;

Outline Rectangle(Vec2 from, Vec2 to);
Outline Ellipse(Vec2 centre, Vec2 radii, int sides);
/// Each corner becomes three points.
Outline Rounded(const Outline& outline, float radius);
/// One quadrilateral for each leg of a line of the given width.
std::vector<Outline> Stroke(const Outline& line, float width);
/// The same outline, running anticlockwise.
Outline Anticlockwise(Outline outline);

}  // namespace vx::bake
