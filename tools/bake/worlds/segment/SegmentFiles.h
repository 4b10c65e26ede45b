/// Writes a segment as the race loads it: a template, its meshes, its lightmap and the materials that use that.
#pragma once

#include "tools/bake/frame/Stage.h"
#include "tools/bake/worlds/segment/Segment.h"

namespace vx::bake {

void WriteSegment(Output& out, const Look& look, const Segment& segment, size_t index);

/// The cards that halo.glsl spreads round lamps and along lit tubes.
Mesh HalosOf(const std::vector<Lamp>& lamps, const std::vector<Ribbon>& ribbons);

}  // namespace vx::bake
