/// A loose list of triangles for generators to add to, cut up and bend. Vertices are shared only when it is written.
#pragma once

#include <array>
#include <functional>
#include "tools/bake/mesh/Curves.h"

namespace vx::bake {

/// What a surface is made of. Scenery needs only the colour.
struct Finish {
    Vec3 Color{1};
    float Gloss = 0;
    float Metal = 0;
    float Glow = 0;
    /// 1 where the material's own paint takes the place of `Color`.
    float Paint = 0;

    bool operator==(const Finish&) const = default;
};

struct Vertex {
    Vec3 Position{0};
    Vec3 Normal{0, 1, 0};
    Vec2 Uv{0};
    /// Written as the colour's alpha: the light that reaches a solid, or the opacity of something blended.
    float Shade = 1;
    /// Multiplies the finish's colour, for gradients and baked light.
    Vec3 Tint{1};
    /// Where the vertex lay before its surface was bent, so that a stamp can wrap round a corner. Not written.
    Vec3 Rest{0};
};

Vertex Mix(const Vertex& a, const Vertex& b, float t);

struct Triangle {
    std::array<Vertex, 3> Corners;
    bake::Finish Finish;
    /// Bits by which a generator finds its triangles again. Not written.
    uint32_t Tags = 0;

    Vec3 Centre() const;
    /// The mean of the corners' normals.
    Vec3 Facing() const;
    float Area() const;
};

class Mesh {
public:
    /// Winds the triangle to face the way its normals do, and drops it if it has no area.
    void Add(const Vertex& a, const Vertex& b, const Vertex& c, const Finish& finish, uint32_t tags = 0);
    /// A convex polygon.
    void AddFan(const std::vector<Vertex>& corners, const Finish& finish, uint32_t tags = 0);
    /// A flat convex polygon that faces the side on which `outward` lies.
    void AddFace(const std::vector<Vec3>& corners, Vec3 outward, const Finish& finish, uint32_t tags = 0);
    void Append(const Mesh& other);
    /// Appends a moved, turned, scaled or mirrored copy.
    void Append(const Mesh& other, const Mat4& transform);
    /// Adds the mirror image in x of all that is there.
    void Mirror();

    void ForEachVertex(const std::function<void(Vertex&, const Finish&)>& change);
    Bounds Measure() const;

    std::vector<Triangle> Triangles;
};

/// Scales, turns by Euler degrees (z, then x, then y, as scene objects do) and moves.
Mat4 Placed(Vec3 position, Vec3 degrees = Vec3(0), Vec3 scale = Vec3(1));

}  // namespace vx::bake
