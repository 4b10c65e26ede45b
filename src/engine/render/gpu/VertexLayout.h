/// Tells GL where a vertex keeps its attributes.
#pragma once

#include <array>

#include "engine/render/Gpu.h"

namespace vx {

/// In the order of the locations that every shader declares.
inline constexpr std::array<VertexAttribute, 6> StandardLayout{{{offsetof(Vertex, Position), 3},
                                                                {offsetof(Vertex, Normal), 3},
                                                                {offsetof(Vertex, Color), 4},
                                                                {offsetof(Vertex, Uv), 2},
                                                                {offsetof(Vertex, Uv1), 2},
                                                                {offsetof(Vertex, Uv2), 2}}};

/// For the bound vertex array and buffer. An attribute with no components reads as that of a default `Vertex`.
void SetVertexLayout(std::span<const VertexAttribute> layout, size_t stride);

}  // namespace vx
