#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/effects/QuadBatch.h"
#include "engine/render/effects/Ranges.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(TrailRenderer);

/// A point a frame at most, at 60 frames a second, so that a trail in a race allocates nothing as it grows.
void TrailRenderer::OnWake() {
    points.reserve(static_cast<size_t>(std::max(Lifetime, 0.0f) * 60) + 2);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate(float deltaTime) {
    for (Point& point : points) point.Age += deltaTime;
    // A point goes only when the one after it has faded too, so that the end does not jump.
    auto firstFresh = std::ranges::find_if(points, [&](const Point& point) { return point.Age < Lifetime; });
    if (firstFresh != points.begin()) points.erase(points.begin(), firstFresh - (firstFresh != points.end() ? 1 : 0));

    bool continues = std::exchange(wasEmitting, Emitting) && !points.empty();
    if (!Emitting) return;
    // The last point follows the object until its segment is long enough to stay.
    if (continues && points.size() > 1 && points.back().JoinsPrevious &&
        points.back().Distance - points[points.size() - 2].Distance < MinSegmentLength)
        points.pop_back();
    Vec3 position = Owner()->Position();
    float distance = continues ? points.back().Distance + glm::distance(points.back().Position, position) : 0;
    points.push_back({position, Owner()->Right(), 0, distance, continues});
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Point& point : points) bounds.Encapsulate(Bounds::FromCenterSize(point.Position, Vec3(Width)));
    return bounds;
}

void TrailRenderer::Draw(size_t, const Material& material, const Viewpoint& view) {
    auto edge = [&](size_t index, float side) {
        const Point& point = points[index];
        Vec3 across = point.Across;
        if (FacesCamera) {
            size_t before = index > 0 && point.JoinsPrevious ? index - 1 : index;
            size_t after = index + 1 < points.size() && points[index + 1].JoinsPrevious ? index + 1 : index;
            across = Normalized(
                glm::cross(points[after].Position - points[before].Position, point.Position - view.Position));
        }
        return Vertex{.Position = point.Position + across * ((side - 0.5f) * Width),
                      .Color = ColorAlong(ColorOverLife, point.Age / Lifetime),
                      .Uv = {side, point.Distance}};
    };
    QuadBatch batch(view);
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].JoinsPrevious)
            for (const Vertex& corner : {edge(i, 0), edge(i, 1), edge(i - 1, 1), edge(i - 1, 0)})
                batch.AddCorner(corner);
    batch.Draw(material);
}

}  // namespace vx
