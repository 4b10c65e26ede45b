/*
 * Squeezes vertices into a byte array and restores them. The constructor decides which attributes
 * to keep and how to store colours; `Layout` derives the offsets from those two decisions, and
 * both packing and unpacking follow it. They must therefore stay unchanged as long as bytes packed
 * by them exist, be it here or on the GPU.
 */
#include "engine/render/PackedVertices.h"

#include <cstring>

#include "engine/render/gpu/VertexLayout.h"

namespace vx {
namespace {

size_t SizeOf(const VertexAttribute& attribute) {
    return static_cast<size_t>(attribute.Components) * (attribute.IsBytes ? 1 : sizeof(float));
}

const std::byte* FieldOf(const Vertex& vertex, size_t attribute) {
    return reinterpret_cast<const std::byte*>(&vertex) + StandardLayout[attribute].Offset;
}

}  // namespace

PackedVertices::PackedVertices(std::span<const Vertex> vertices) {
    const Vertex plain;
    for (size_t i = 0; i < StandardLayout.size(); ++i) {
        const auto differs = [&](const Vertex& vertex) {
            // Compares bytes rather than values, so even -0.0 against 0.0 counts as a difference
            // and is kept.
            return std::memcmp(FieldOf(vertex, i), FieldOf(plain, i), SizeOf(StandardLayout[i])) != 0;
        };
        // The first attribute is kept regardless, so the stride of packed vertices is never zero.
        if (i == 0 || std::ranges::any_of(vertices, differs)) kept |= 1u << i;
    }
    // A single colour that bytes cannot hold exactly, such as one with a channel of 0.5, keeps
    // floats for all.
    hasByteColors = std::ranges::all_of(
        vertices, [](const Vertex& vertex) { return Color(Color32::From(vertex.Color)) == vertex.Color; });

    // Needs `kept` and `hasByteColors` to be final.
    const std::vector<VertexAttribute> layout = Layout();
    stride = layout.back().Offset + SizeOf(layout.back());
    byteCount = vertices.size() * stride;
    bytes.resize(byteCount);
    for (std::byte* packed = bytes.data(); const Vertex& vertex : vertices) {
        const Color32 color = Color32::From(vertex.Color);
        for (size_t i = 0; i < layout.size(); ++i)
            std::memcpy(packed + layout[i].Offset,
                        layout[i].IsBytes ? static_cast<const void*>(&color) : FieldOf(vertex, i), SizeOf(layout[i]));
        packed += stride;
    }
}

std::vector<VertexAttribute> PackedVertices::Layout() const {
    std::vector<VertexAttribute> layout;
    for (size_t i = 0, offset = 0; i < StandardLayout.size(); ++i) {
        const bool isKept = (kept >> i & 1) != 0, isColor = StandardLayout[i].Offset == offsetof(Vertex, Color);
        // A left-out attribute has no size, so the next one shares its offset: after 12 bytes, one
        // left out and the one behind it both start at 12.
        layout.push_back({offset, isKept ? StandardLayout[i].Components : 0, isKept && isColor && hasByteColors});
        offset += SizeOf(layout.back());
    }
    return layout;
}

std::vector<Vertex> PackedVertices::Unpacked() const {
    return Unpacked(bytes);
}

std::vector<Vertex> PackedVertices::Unpacked(std::span<const std::byte> from) const {
    const std::vector<VertexAttribute> layout = Layout();
    // A default-made object has a stride of 0, but no bytes either, so the division is not
    // reached. New vertices start with the defaults, which is what left-out attributes keep.
    std::vector<Vertex> vertices(from.empty() ? 0 : from.size() / stride);
    for (const std::byte* packed = from.data(); Vertex & vertex : vertices) {
        for (size_t i = 0; i < layout.size(); ++i) {
            Color32 color;
            void* field = reinterpret_cast<std::byte*>(&vertex) + StandardLayout[i].Offset;
            std::memcpy(layout[i].IsBytes ? &color : field, packed + layout[i].Offset, SizeOf(layout[i]));
            if (layout[i].IsBytes) vertex.Color = color;
        }
        packed += stride;
    }
    return vertices;
}

}  // namespace vx
