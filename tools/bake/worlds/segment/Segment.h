/// Two hundred metres of a world, built and lit.
#pragma once

#include "tools/bake/mesh/Picture.h"
#include "tools/bake/worlds/design/Layout.h"
#include "tools/bake/worlds/design/Look.h"

namespace vx::bake {

/// The props of one stretch of a segment, at each level of detail.
using Chunk = std::array<Scenery, 3>;

struct Segment {
    Mesh Road, Ground, Water;
    std::array<Chunk, 5> Chunks;
    Picture Lightmap;
    std::optional<Vec2> Tunnel;

    static Segment Build(const Look& look, const Layout& layout, size_t index);

    /// All of its chunks as one.
    Scenery Whole(Detail detail) const;
};

}  // namespace vx::bake
