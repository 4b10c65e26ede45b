/// Puts a detail on a finished surface: the triangles are clipped against a convex outline seen from one side, and
/// the piece inside is either lifted off the surface or sunk into it.
#pragma once

#include <optional>
#include "tools/bake/mesh/Mesh.h"
#include "tools/bake/mesh/Outline.h"

namespace vx::bake {

/// The side from which an outline is drawn.
struct View {
    std::function<Vec2(const Vertex&)> Project;
    /// Whether a triangle is seen from here.
    std::function<bool(const Triangle&)> Sees;
    /// The outline's x and y and the way out of the surface, in the mesh's space.
    Vec3 Right;
    Vec3 Up;
    Vec3 Out;
};

struct Stamp {
    bake::Outline Outline;
    bake::Finish Finish;
    /// Metres into the surface. A recess gets walls that darken inwards; below 0 the piece lies on top.
    float Depth = -0.003f;
    /// Only triangles with one of these tags are stamped.
    uint32_t Onto = ~0u;
    /// The tags of the new piece.
    uint32_t Tags = 0;
    /// Leaves a recess without a floor and gives its walls `Finish`.
    bool Hollow = false;
    /// For a piece that lies on top: joins the parts cut from neighbouring triangles that face nearly the same way
    /// into one, where together they are convex. It takes fewer triangles, and may sink a little into a curve.
    bool Join = false;

    /// Returns the middle of the new piece, or nothing if the outline missed the mesh.
    std::optional<Vec3> Apply(Mesh& mesh, const View& view) const;
};

}  // namespace vx::bake
