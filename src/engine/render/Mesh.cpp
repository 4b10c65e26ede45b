/*
 * Makes, merges and uploads indexed triangles. Every mesh made here goes through `Create`, which
 * checks the indices and parts and packs the vertices. The first `Bind` moves the data into GL
 * buffers and drops the copy in memory. From then on `Vertices` and `Indices` map those buffers,
 * so `Copy` and `Combine` work before and after an upload, but after one they need a context.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <stdexcept>

#include "engine/assets/Bundle.h"
#include "engine/render/Gpu.h"
#include "engine/render/Model.h"
#include "engine/render/gpu/VertexLayout.h"

namespace vx {
namespace {

/// A unit square that faces `normal`, whose top is towards `up`.
void AddFace(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, Vec3 center, Vec3 normal, Vec3 up) {
    // For a normal of -z and an up of +y this is +x. The corners then run from the top left to the
    // top right, bottom right and bottom left, clockwise as seen from the front, with v = 0 at the
    // top.
    Vec3 right = glm::cross(normal, up);
    // Pushed before the vertices, while their count is still the number of the first new corner: a
    // second face gets 4, 5, 6, 4, 6, 7.
    for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(static_cast<uint32_t>(vertices.size()) + corner);
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        vertices.push_back(
            {.Position = center + right * (uv.x - 0.5f) + up * (0.5f - uv.y), .Normal = normal, .Uv = uv});
}

/// What a buffer holds, read through a binding that no vertex array keeps.
std::vector<std::byte> ReadBack(unsigned buffer, size_t size) {
    std::vector<std::byte> bytes(size);
    // GL refuses to map a range of no length.
    if (size == 0) return bytes;
    if (!Gpu::HasContext()) throw std::logic_error("a mesh that was drawn cannot be read once the window has closed");
    glBindBuffer(GL_COPY_READ_BUFFER, buffer);
    const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(size), GL_MAP_READ_BIT);
    if (mapped) std::memcpy(bytes.data(), mapped, size);
    glUnmapBuffer(GL_COPY_READ_BUFFER);
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    // Thrown only after the binding has been undone.
    if (!mapped) throw std::runtime_error("a mesh could not be read back from the GPU");
    return bytes;
}

// Adds one part of a mesh, moved by the piece's transform. Only vertices that the part uses are
// copied, each once per piece; `copies` maps an old index to its new one.
void Append(const Mesh::Piece& piece, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
    constexpr uint32_t notCopied = ~0u;
    const Mesh& source = *piece.Source;
    // The inverse transpose keeps normals upright on their surfaces under uneven scaling:
    // stretching x by 2 turns the direction (1, 1, 0) into (0.5, 1, 0), not (2, 1, 0).
    glm::mat3 linear(piece.Transform), forNormals = glm::inverseTranspose(linear);
    bool isMirrored = glm::determinant(linear) < 0;
    const std::vector<Vertex> originals = source.Vertices();
    const std::vector<uint32_t> sourceIndices = source.Indices();
    std::vector<uint32_t> copies(originals.size(), notCopied);

    // Throws if the source has no such part.
    MeshPart part = source.Parts().at(piece.Part);
    for (uint32_t i = 0; i < part.IndexCount; ++i) {
        // Mirroring would turn the front of each triangle to the back, so its three indices are
        // read in reverse: i = 3, 4, 5 reads 5, 4, 3.
        uint32_t index = sourceIndices[part.FirstIndex + (isMirrored ? i / 3 * 3 + 2 - i % 3 : i)];
        if (copies[index] == notCopied) {
            copies[index] = static_cast<uint32_t>(vertices.size());
            Vertex& vertex = vertices.emplace_back(originals[index]);
            vertex.Position = MultiplyPoint(piece.Transform, vertex.Position);
            vertex.Normal = Normalized(forNormals * vertex.Normal);
        }
        indices.push_back(copies[index]);
    }
}

}  // namespace

Ref<Mesh> Mesh::Load(const AssetFile& file) {
    for (const Ref<Mesh>& mesh : AssetFile{file.Bundle, file.Path}.As<Model>()->Meshes)
        if (file.Part.empty() || mesh->Name == file.Part) return mesh;
    // Reached when no name matches, or when no name was asked for and the file has no meshes.
    file.Fail("there is no mesh '" + file.Part + "'");
}

Ref<Mesh> Mesh::Create(const std::vector<Vertex>& vertices, std::vector<uint32_t> indices,
                       std::vector<MeshPart> parts) {
    if (parts.empty()) parts.push_back({0, static_cast<uint32_t>(indices.size())});
    // `Append` later uses the indices unchecked, so a bad one has to be stopped here.
    for (uint32_t index : indices)
        if (index >= vertices.size()) throw std::out_of_range("an index points past the vertices");
    // Where size_t has 64 bits, the widened sum cannot wrap round: in 32 bits, 4294967295 + 3
    // would become 2 and pass. A part without triangles is allowed.
    for (MeshPart part : parts)
        if (part.IndexCount % 3 != 0 || size_t{part.FirstIndex} + part.IndexCount > indices.size())
            throw std::out_of_range("a part is not made of whole triangles");

    auto mesh = MakeRef<Mesh>();
    for (const Vertex& vertex : vertices) mesh->Bounds.Encapsulate(vertex.Position);
    mesh->vertices = PackedVertices(vertices);
    mesh->indices = std::move(indices);
    mesh->indices.shrink_to_fit();
    // Kept apart because `Bind` empties `indices`, and reading back needs the count.
    mesh->indexCount = mesh->indices.size();
    mesh->parts = std::move(parts);
    return mesh;
}

Ref<Mesh> Mesh::Quad() {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    AddFace(vertices, indices, {}, -Axis::Forward, Axis::Up);
    return Create(vertices, std::move(indices));
}

Ref<Mesh> Mesh::Cube() {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // The up direction must not be parallel to the normal, or the cross product in `AddFace` is
    // zero, so the top and bottom faces take forward instead. Six faces with corners of their own
    // give 24 vertices and 36 indices.
    for (Vec3 axis : {Axis::Right, Axis::Up, Axis::Forward})
        for (Vec3 normal : {axis, -axis})
            AddFace(vertices, indices, normal * 0.5f, normal, axis == Axis::Up ? Axis::Forward : Axis::Up);
    return Create(vertices, std::move(indices));
}

Ref<Mesh> Mesh::Combine(std::span<const std::vector<Piece>> groups) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshPart> parts;
    for (const auto& group : groups) {
        auto first = static_cast<uint32_t>(indices.size());
        for (const Piece& piece : group) Append(piece, vertices, indices);
        // An empty group still gets its part, so that part numbers match group numbers. With no
        // groups at all, `Create` adds a single empty part.
        parts.push_back({first, static_cast<uint32_t>(indices.size()) - first});
    }
    return Create(vertices, std::move(indices), std::move(parts));
}

Ref<Mesh> Mesh::Copy() const {
    Ref<Mesh> copy = Create(Vertices(), Indices(), parts);
    copy->Name = Name;
    copy->Materials = Materials;
    // The bounds may have been changed since the mesh was made, so those that `Create` worked out
    // are replaced.
    copy->Bounds = Bounds;
    return copy;
}

std::vector<Vertex> Mesh::Vertices() const {
    if (!IsUploaded()) return vertices.Unpacked();
    return vertices.Unpacked(ReadBack(vertexBuffer.Existing(), vertices.ByteCount()));
}

std::vector<uint32_t> Mesh::Indices() const {
    if (!IsUploaded()) return indices;
    const std::vector<std::byte> bytes = ReadBack(indexBuffer.Existing(), indexCount * sizeof(uint32_t));
    std::vector<uint32_t> read(indexCount);
    std::memcpy(read.data(), bytes.data(), bytes.size());
    return read;
}

void Mesh::Bind() {
    // Asked before `Get`, which makes the name. The vertex array remembers the index buffer and
    // the layout, so later calls need only bind it.
    bool isNew = !vertexArray.Exists();
    glBindVertexArray(vertexArray.Get());
    if (!isNew) return;
    auto upload = [](GLenum kind, GlName& buffer, std::span<const std::byte> bytes) {
        glBindBuffer(kind, buffer.Get());
        glBufferData(kind, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
    };
    upload(GL_ARRAY_BUFFER, vertexBuffer, vertices.Bytes());
    upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, std::as_bytes(std::span(indices)));
    // Attribute pointers refer to the buffer that is bound at the time, so this has to follow the
    // vertex upload.
    SetVertexLayout(vertices.Layout(), vertices.Stride());
    // The driver keeps its own copy, so ours would only double the memory.
    vertices.LetGoOfBytes();
    indices = {};
}

}  // namespace vx
