/*
 * Makes and reshapes flat loops of points in which the last joins the first without being
 * repeated. Stroke differs in taking an open line, which it turns into separate closed
 * quadrilaterals.
 */
#include "tools/bake/mesh/Outline.h"

namespace vx::bake {

Outline Rectangle(Vec2 from, Vec2 to) {
    return {from, {to.x, from.y}, to, {from.x, to.y}};
}

Outline Ellipse(Vec2 centre, Vec2 radii, int sides) {
    Outline outline;
    for (float angle : Spaced(0, FullTurn, sides))
        outline.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    outline.pop_back();
    return outline;
}

Outline Rounded(const Outline& outline, float radius) {
    if (radius <= 0) return outline;
    // Cuts stop at 0.45 of an edge, so the two on one edge cannot meet. On an edge of 10, radius 2
    // cuts 2, and radius 8 cuts 4.5.
    const auto shortened = [&](Vec2 edge) { return edge * std::min(radius / length(edge), 0.45f); };
    Outline rounded;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        // Adding `count` first keeps the unsigned index from wrapping below zero at the first
        // corner.
        const Vec2 back = shortened(outline[(i + count - 1) % count] - corner);
        const Vec2 on = shortened(outline[(i + 1) % count] - corner);
        // The middle point lies halfway between the old corner and the middle of the chord that
        // cuts it off.
        rounded.insert(rounded.end(), {corner + back, corner + (back + on) / 4.f, corner + on});
    }
    return rounded;
}

std::vector<Outline> Stroke(const Outline& line, float width) {
    std::vector<Outline> legs;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 along = normalize(line[i + 1] - line[i]) * width / 2.f;
        const Vec2 across(-along.y, along.x);
        // Each leg reaches a quarter of the width past its ends, so that legs overlap at a bend.
        // Neighbouring points must differ to give a direction.
        const Vec2 from = line[i] - along / 2.f;
        const Vec2 to = line[i + 1] + along / 2.f;
        legs.push_back({from - across, to - across, to + across, from + across});
    }
    return legs;
}

Outline Anticlockwise(Outline outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        // The sum is twice the signed area, positive for anticlockwise with y up: the unit square
        // from (0, 0) by way of (1, 0) gives 2.
        area += outline[i].x * next.y - outline[i].y * next.x;
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

}  // namespace vx::bake
