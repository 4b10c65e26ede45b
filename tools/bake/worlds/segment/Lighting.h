/// Scenery is lit once, here: into the colours of its vertices, and into a lightmap for the ground.
#pragma once

#include "tools/bake/mesh/Picture.h"
#include "tools/bake/worlds/design/Layout.h"
#include "tools/bake/worlds/design/Look.h"

namespace vx::bake {

/// The metres across and along the road that a segment's lightmap covers; ground.glsl has the same.
inline const Vec2 LightmapArea{64, SegmentLength};

/// The sun and the sky on a surface in the open.
Vec3 Daylight(const LightLook& light, Vec3 normal);

/// Lays snow on what faces up, and lights every vertex. A vertex's shade becomes the share of the fog that it takes.
void Illuminate(Scenery& scenery, const Look& look, const std::vector<Lamp>& lamps, std::optional<Vec2> tunnel);

/// Half the light on the ground, and in alpha 1 where the sun reaches it. What falls beyond one end of the segment
/// comes in at the other, and stands in for the shadows of whichever neighbour it gets.
Picture PaintLightmap(const Scenery& scenery, const Mesh& ground, const Look& look, std::optional<Vec2> tunnel);

}  // namespace vx::bake
