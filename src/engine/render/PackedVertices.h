/// A mesh's vertices as they are kept and uploaded: without the attributes that all of them leave at the default, and
/// with colours as bytes where nothing is lost by it. Scenery takes a quarter of the room so.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace vx {

struct Vertex;
struct VertexAttribute;

class PackedVertices {
public:
    PackedVertices() = default;
    explicit PackedVertices(std::span<const Vertex> vertices);

    std::vector<Vertex> Unpacked() const;
    /// Vertices packed like these, from wherever they were kept.
    std::vector<Vertex> Unpacked(std::span<const std::byte> packed) const;

    std::span<const std::byte> Bytes() const { return bytes; }
    /// What `Bytes` held, also once it has been let go.
    size_t ByteCount() const { return byteCount; }
    void LetGoOfBytes() { bytes = {}; }
    size_t Stride() const { return stride; }
    /// In the standard order; what is left out has no components.
    std::vector<VertexAttribute> Layout() const;

private:
    std::vector<std::byte> bytes;
    size_t byteCount = 0;
    size_t stride = 0;
    /// A bit for each attribute of the standard layout.
    unsigned kept = 0;
    bool hasByteColors = false;
};

}  // namespace vx
