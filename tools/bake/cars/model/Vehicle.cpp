/*
 * Darkens a half mesh by height and slope, then mirrors it, so both sides get the same shading.
 */
#include "tools/bake/cars/model/Vehicle.h"

namespace vx::bake {

void ShadeAndMirror(Mesh& half) {
    half.ForEachVertex([](Vertex& vertex, const Finish&) {
        vertex.Normal = normalize(vertex.Normal);
        const float aboveGround = mix(0.4f, 1.f, Ramp(0.08f, 0.72f, vertex.Position.y));
        const float facingSky = mix(0.45f, 1.f, Ramp(-0.8f, 0.1f, vertex.Normal.y));
        // A face at ground level that looks straight down keeps 0.4 * 0.45 = 0.18 of its shade.
        vertex.Shade = Clamp01(vertex.Shade * aboveGround * facingSky);
    });
    half.Mirror();
}

}  // namespace vx::bake
