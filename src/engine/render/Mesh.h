/// Triangles in one or more parts, each drawn with its own material.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Object.h"
#include "engine/render/PackedVertices.h"
#include "engine/render/gpu/GlName.h"

namespace vx {

struct AssetFile;
class Material;

struct Vertex {
    Vec3 Position;
    Vec3 Normal{0, 1, 0};
    vx::Color Color = Color::White;
    Vec2 Uv;
    Vec2 Uv1;
    Vec2 Uv2;
};

struct MeshPart {
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

/// The front of a triangle is the side that cross(b - a, c - a) points to, from which it is seen to run clockwise.
class Mesh : public Object {
public:
    static constexpr std::string_view Extension = ".glb";
    /// The file's first mesh, or with "file.glb#name" the one of that name.
    static Ref<Mesh> Load(const AssetFile& file);
    /// With no parts given, all is one. Throws for an index out of range.
    static Ref<Mesh> Create(const std::vector<Vertex>& vertices, std::vector<uint32_t> indices,
                            std::vector<MeshPart> parts = {});
    /// One unit square in x and y about the origin, facing -z.
    static Ref<Mesh> Quad();
    /// One unit in each direction about the origin.
    static Ref<Mesh> Cube();

    struct Piece {
        Ref<Mesh> Source;
        size_t Part = 0;
        Mat4 Transform;
    };
    /// Makes one part of each group of pieces.
    static Ref<Mesh> Combine(std::span<const std::vector<Piece>> groups);
    Ref<Mesh> Copy() const;

    std::string Name;
    /// For each part, the material that its file names, if there is such a material.
    std::vector<Ref<Material>> Materials;
    /// What culling goes by; at first the box round the vertices.
    vx::Bounds Bounds;

    /// Once uploaded, the triangles live only on the GPU, and these read them back from there.
    std::vector<Vertex> Vertices() const;
    std::vector<uint32_t> Indices() const;
    const std::vector<MeshPart>& Parts() const { return parts; }

    /// For the drawing code; uploads at the first call.
    void Bind();

private:
    bool IsUploaded() const { return vertexArray.Exists(); }

    PackedVertices vertices;
    std::vector<uint32_t> indices;
    size_t indexCount = 0;
    std::vector<MeshPart> parts;
    GlName vertexArray{GlName::Kind::VertexArray};
    GlName vertexBuffer{GlName::Kind::Buffer};
    GlName indexBuffer{GlName::Kind::Buffer};
};

}  // namespace vx
