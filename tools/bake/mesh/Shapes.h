/// Ready-made solids and surfaces. Each is a mesh of its own, to be placed with `Mesh::Append`.
#pragma once

#include "tools/bake/mesh/Mesh.h"
#include "tools/bake/mesh/Outline.h"

namespace vx::bake {

/// Four corners of the base, then the four above them in the same order.
Mesh Hexahedron(const std::array<Vec3, 8>& corners, const Finish& finish);
/// `lean` shifts the top face.
Mesh Box(Vec3 from, Vec3 to, const Finish& finish, Vec3 lean = Vec3(0));
/// A rod with open ends.
Mesh Rod(Vec3 from, Vec3 to, float radius, int sides, const Finish& finish);
/// An ellipsoid round the origin; a `roundness` below 1 squares it off.
Mesh Blob(Vec3 radii, int rings, const Finish& finish, float roundness = 1);
/// The rectangle `centre` ± `across` ± `up`, with texture coordinates from 0 to 1, facing `across` x `up`.
Mesh Card(Vec3 centre, Vec3 across, Vec3 up, const Finish& finish);

enum class About { X, Y, Z };
enum class Edges { Sharp, Smooth };

/// Turns a profile of (radius, distance along the axis) points. A profile that runs up the axis faces outwards.
Mesh Lathe(const Outline& profile, About axis, int sides, const Finish& finish, Edges edges = Edges::Sharp);

/// A smooth surface given as a function. Its normals come from the function, so that a coarse grid still reflects
/// cleanly; it faces d/dv x d/du.
struct Surface {
    std::vector<float> U;
    std::vector<float> V;
    std::function<Vec3(float u, float v)> Point;
    /// Asked at the middle of each cell.
    std::function<Finish(float u, float v)> FinishAt;
    /// Applied to every point, which keeps its former place as `Vertex::Rest`.
    std::function<Vec3(Vec3)> Bend = [](Vec3 point) { return point; };
    uint32_t Tags = 0;

    Mesh Build() const;
};

}  // namespace vx::bake
