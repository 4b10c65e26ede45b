/*
 * Gathers loose triangles, each holding full copies of its three corners, so that a change to one
 * leaves its neighbours alone. A polygon goes from AddFace through AddFan to Add, which settles
 * the winding and drops slivers. Both forms of Append bypass those checks and copy triangles that
 * are already wound.
 */
#include "tools/bake/mesh/Mesh.h"

namespace vx::bake {

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {mix(a.Position, b.Position, t), mix(a.Normal, b.Normal, t), mix(a.Uv, b.Uv, t),
            mix(a.Shade, b.Shade, t),       mix(a.Tint, b.Tint, t),     mix(a.Rest, b.Rest, t)};
}

Vec3 Triangle::Centre() const {
    return (Corners[0].Position + Corners[1].Position + Corners[2].Position) / 3.f;
}

Vec3 Triangle::Facing() const {
    return (Corners[0].Normal + Corners[1].Normal + Corners[2].Normal) / 3.f;
}

float Triangle::Area() const {
    return length(cross(Corners[1].Position - Corners[0].Position, Corners[2].Position - Corners[0].Position)) / 2;
}

void Mesh::Add(const Vertex& a, const Vertex& b, const Vertex& c, const Finish& finish, uint32_t tags) {
    constexpr float NoArea = 1e-15f;
    const Vec3 facing = cross(b.Position - a.Position, c.Position - a.Position);
    // The cross product is twice the area long, so this compares four times the squared area:
    // triangles below about 1.6e-8 square units are dropped.
    if (dot(facing, facing) < NoArea) return;
    // Swapping two corners turns the winding over while each keeps its own normal. The normals
    // need no averaging, as just the sign counts.
    const bool reversed = dot(facing, a.Normal + b.Normal + c.Normal) < 0;
    Triangles.push_back({{a, reversed ? c : b, reversed ? b : c}, finish, tags});
}

void Mesh::AddFan(const std::vector<Vertex>& corners, const Finish& finish, uint32_t tags) {
    // Corners 0, 1, 2, 3 give (0, 1, 2) and (0, 2, 3); fewer than three give nothing.
    for (size_t i = 2; i < corners.size(); ++i) Add(corners[0], corners[i - 1], corners[i], finish, tags);
}

void Mesh::AddFace(const std::vector<Vec3>& corners, Vec3 outward, const Finish& finish, uint32_t tags) {
    Vec3 normal(0);
    // Summing over the whole fan still finds a normal when the first three corners lie on one
    // line.
    for (size_t i = 2; i < corners.size(); ++i) normal += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (length(normal) < 1e-9f) return;
    normal = normalize(dot(normal, outward) < 0 ? -normal : normal);
    std::vector<Vertex> vertices;
    for (Vec3 corner : corners) vertices.push_back({.Position = corner, .Normal = normal, .Rest = corner});
    AddFan(vertices, finish, tags);
}

void Mesh::Append(const Mesh& other) {
    Triangles.insert(Triangles.end(), other.Triangles.begin(), other.Triangles.end());
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    // The inverse transpose keeps normals square to their surface under uneven scale. It needs an
    // invertible matrix, so no scale may be zero.
    const glm::mat3 forNormals = transpose(inverse(glm::mat3(transform)));
    const bool mirrors = determinant(glm::mat3(transform)) < 0;
    for (Triangle triangle : other.Triangles) {
        for (Vertex& corner : triangle.Corners) {
            corner.Position = Vec3(transform * Vec4(corner.Position, 1));
            corner.Rest = Vec3(transform * Vec4(corner.Rest, 1));
            corner.Normal = normalize(forNormals * corner.Normal);
        }
        // A mirroring transform turns the winding against the normals; the swap brings them back
        // into agreement.
        if (mirrors) std::swap(triangle.Corners[1], triangle.Corners[2]);
        Triangles.push_back(triangle);
    }
}

void Mesh::Mirror() {
    // Append grows the vector while it walks through its source, so the source must be a separate
    // copy.
    const Mesh half = *this;
    Append(half, Placed(Vec3(0), Vec3(0), {-1, 1, 1}));
}

// Winding and area are not checked again after `change` has moved a corner.
void Mesh::ForEachVertex(const std::function<void(Vertex&, const Finish&)>& change) {
    for (Triangle& triangle : Triangles)
        for (Vertex& corner : triangle.Corners) change(corner, triangle.Finish);
}

Bounds Mesh::Measure() const {
    Bounds bounds;
    for (const Triangle& triangle : Triangles)
        for (const Vertex& corner : triangle.Corners) bounds.Encapsulate(corner.Position);
    return bounds;
}

Mat4 Placed(Vec3 position, Vec3 degrees, Vec3 scale) {
    return Trs(position, Euler(degrees), scale);
}

}  // namespace vx::bake
