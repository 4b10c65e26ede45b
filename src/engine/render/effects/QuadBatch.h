/// The quads of one effect, built anew for each draw.
#pragma once

#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"

namespace vx {

/// All batches share one buffer, so only one may exist at a time.
class QuadBatch {
public:
    explicit QuadBatch(const Viewpoint& view) : view(view) { corners.clear(); }

    void AddCorner(const Vertex& corner) { corners.push_back(corner); }
    /// `right` and `up` reach from the centre to the edges.
    void AddSprite(Vec3 center, Vec3 right, Vec3 up, Color color, Vec2 extra = {}) {
        for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
            AddCorner({center + right * (uv.x * 2 - 1) + up * (1 - uv.y * 2), -view.Forward, color, uv, extra});
    }
    void Draw(const Material& material) const { Gpu::DrawQuads(corners, material, view.StandIn); }

private:
    [[clang::no_destroy]] static inline std::vector<Vertex> corners;
    const Viewpoint& view;
};

}  // namespace vx
