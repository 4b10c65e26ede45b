/*
 * Builds meshes for basic solids and sheets. Box passes its corners to Hexahedron, which makes
 * flat faces; Rod turns a Lathe into place, and Blob describes itself as a Surface. Lathe and
 * Surface work out a normal at each grid point and leave winding and empty triangles to Mesh.
 * Positions before bending go into Rest.
 */
#include "tools/bake/mesh/Shapes.h"

namespace vx::bake {
namespace {

/// The point at `angle` round the axis, for a (radius, distance along the axis) pair.
Vec3 Revolve(Vec2 point, About axis, float angle) {
    // Angle 0 points along +z for the x axis and along +x for the other two. Lathe passes normals
    // through here as well, so they turn with their points.
    const float cosine = point.x * std::cos(angle);
    const float sine = point.x * std::sin(angle);
    if (axis == About::X) return {point.y, sine, cosine};
    return axis == About::Y ? Vec3(cosine, point.y, sine) : Vec3(cosine, sine, point.y);
}

}  // namespace

Mesh Hexahedron(const std::array<Vec3, 8>& corners, const Finish& finish) {
    // Corners 0 to 3 run round one face, and 4 to 7 lie opposite them in the same order. The
    // direction in which a row runs is free, as AddFace settles the winding.
    constexpr size_t Faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    Vec3 centre(0);
    for (Vec3 corner : corners) centre += corner / 8.f;
    Mesh mesh;
    for (const auto& [a, b, c, d] : Faces) {
        // The way from the centre to the middle of a face points outwards as long as the solid is
        // convex.
        const Vec3 middle = (corners[a] + corners[b] + corners[c] + corners[d]) / 4.f;
        mesh.AddFace({corners[a], corners[b], corners[c], corners[d]}, middle - centre, finish);
    }
    return mesh;
}

Mesh Box(Vec3 from, Vec3 to, const Finish& finish, Vec3 lean) {
    // The lean shifts the top face against the bottom one; its y adds to the height.
    const Vec3 rise = Vec3(0, to.y - from.y, 0) + lean;
    const Vec3 b(to.x, from.y, from.z);
    const Vec3 c(to.x, from.y, to.z);
    const Vec3 d(from.x, from.y, to.z);
    return Hexahedron({from, b, c, d, from + rise, b + rise, c + rise, d + rise}, finish);
}

Mesh Rod(Vec3 from, Vec3 to, float radius, int sides, const Finish& finish) {
    const Vec3 along = normalize(to - from);
    // The helper direction must not be parallel to the rod, so a nearly upright one uses x in
    // place of y.
    const Vec3 across = normalize(cross(along, std::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    Mesh mesh;
    // The lathe runs along z from 0 to the rod's length, and the matrix columns carry x, y, z and
    // the origin to their places. The profile has no caps, so the ends stay open.
    mesh.Append(Lathe({{radius, 0}, {radius, distance(from, to)}}, About::Z, sides, finish),
                {Vec4(across, 0), Vec4(cross(along, across), 0), Vec4(along, 0), Vec4(from, 1)});
    return mesh;
}

Mesh Blob(Vec3 radii, int rings, const Finish& finish, float roundness) {
    // Just short of a quarter turn, so that the end rows keep a tiny ring and the sideways steps
    // in Build still give a normal there.
    constexpr float NearPole = 1.56f;
    const auto point = [=](float latitude, float longitude) {
        // The negated longitude makes the normals that Build derives point outwards.
        const Vec3 direction = Revolve({std::cos(latitude), std::sin(latitude)}, About::X, -longitude);
        // The power acts on the size of each part and the sign is put back. A roundness of 1 gives
        // an ellipsoid, less swells it towards a box, and more pinches it.
        return radii * sign(direction) * pow(abs(direction) + 1e-5f, Vec3(roundness));
    };
    return Surface{Spaced(-NearPole, NearPole, rings), Spaced(0, FullTurn, 2 * rings), point,
                   [&](float, float) { return finish; }}
        .Build();
}

Mesh Card(Vec3 centre, Vec3 across, Vec3 up, const Finish& finish) {
    std::vector<Vertex> corners;
    for (Vec2 uv : Rectangle({0, 0}, {1, 1})) {
        // Corners run from -1 to 1, so `across` and `up` are half the card's width and height.
        const Vec3 position = centre + across * (2 * uv.x - 1) + up * (2 * uv.y - 1);
        corners.push_back({.Position = position, .Normal = normalize(cross(across, up)), .Uv = uv, .Rest = position});
    }
    Mesh mesh;
    mesh.AddFan(corners, finish);
    return mesh;
}

Mesh Lathe(const Outline& profile, About axis, int sides, const Finish& finish, Edges edges) {
    const std::vector<float> angles = Spaced(0, FullTurn, sides);
    // The profile needs at least one point, or this subtraction would wrap round.
    const size_t last = profile.size() - 1;
    Mesh mesh;
    for (size_t span = 0; span < last; ++span) {
        const auto vertex = [&](size_t point, float angle) {
            // Smooth edges take the direction from the point before to the point after, so that
            // both spans at a point share a normal. Otherwise each span keeps its own, which
            // leaves a crease.
            const Vec2 run = normalize(edges == Edges::Smooth
                                           ? profile[std::min(point + 1, last)] - profile[point == 0 ? 0 : point - 1]
                                           : profile[span + 1] - profile[span]);
            const Vec3 position = Revolve(profile[point], axis, angle);
            // The run turned by a quarter gives the normal: a profile that climbs the axis, (0,
            // 1), faces outwards, (1, 0), and one that descends faces inwards.
            return Vertex{.Position = position, .Normal = Revolve({run.y, -run.x}, axis, angle), .Rest = position};
        };
        // Where a profile point lies on the axis, one side of the quadrilateral shrinks to a point
        // and Add drops the empty half.
        for (size_t i = 0; i + 1 < angles.size(); ++i)
            mesh.AddFan({vertex(span, angles[i]), vertex(span, angles[i + 1]), vertex(span + 1, angles[i + 1]),
                         vertex(span + 1, angles[i])},
                        finish);
    }
    return mesh;
}

Mesh Surface::Build() const {
    constexpr float Step = 0.003f;
    const auto at = [&](float u, float v) { return Bend(Point(u, v)); };
    std::vector<Vertex> grid;
    for (float u : U) {
        for (float v : V) {
            // The slopes are measured on the bent surface by small steps to both sides, so Point
            // and Bend must also accept values slightly outside U and V. The order of the product
            // decides which side is the front.
            const Vec3 normal = cross(at(u, v + Step) - at(u, v - Step), at(u + Step, v) - at(u - Step, v));
            grid.push_back({.Position = at(u, v),
                            .Normal = length(normal) < 1e-12f ? Vec3(0, 1, 0) : normalize(normal),
                            .Rest = Point(u, v)});
        }
    }
    Mesh mesh;
    const size_t row = V.size();
    for (size_t i = 0; i + 1 < U.size(); ++i) {
        for (size_t j = 0; j + 1 < row; ++j) {
            const size_t first = i * row + j;
            // The finish is asked for once, at the middle of the cell, so colours change sharply
            // along grid lines. Points along V lie next to each other, and those along U a whole
            // row apart.
            mesh.AddFan({grid[first], grid[first + 1], grid[first + row + 1], grid[first + row]},
                        FinishAt((U[i] + U[i + 1]) / 2, (V[j] + V[j + 1]) / 2), Tags);
        }
    }
    return mesh;
}

}  // namespace vx::bake
