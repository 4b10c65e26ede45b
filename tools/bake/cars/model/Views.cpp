/*
 * Builds the views that a stamp works through: each joins a projection of vertices into the
 * outline's plane, a test for the triangles it may touch, and the three axes that go with them.
 */
#include "tools/bake/cars/model/Views.h"

namespace vx::bake::views {
namespace {

/// The least share of a normal that must point at the viewer.
constexpr float Glancing = 0.1f;

// `outwards` is 1 for the nose and -1 for the tail, so one test serves both. From z = -1.3 at the
// tail, a corner at -1.6 lies 0.3 m beyond and passes the 0.2 m limit.
View End(float z, float outwards) {
    constexpr float ClearOfWheel = 0.2f;
    return {[](const Vertex& vertex) { return Vec2(vertex.Rest); },
            [=](const Triangle& triangle) {
                return triangle.Facing().z * outwards > Glancing &&
                       (triangle.Corners[0].Rest.z - z) * outwards > ClearOfWheel;
            },
            Axis::Right, Axis::Up, Axis::Forward * outwards};
}

}  // namespace

View Side() {
    // The limit on x keeps side stamps off surfaces near the middle that also face right.
    return {[](const Vertex& vertex) { return Vec2(vertex.Position.z, vertex.Position.y); },
            [](const Triangle& triangle) { return triangle.Facing().x > Glancing && triangle.Centre().x > 0.43f; },
            Axis::Forward, Axis::Up, Axis::Right};
}

View Top() {
    return {[](const Vertex& vertex) { return Vec2(vertex.Rest.x, vertex.Rest.z); },
            [](const Triangle& triangle) { return triangle.Facing().y > Glancing && triangle.Centre().y > 0.45f; },
            Axis::Right, Axis::Forward, Axis::Up};
}

View Front(float z) {
    return End(z, 1);
}

View Rear(float z) {
    return End(z, -1);
}

View OverNose(float noseEnd) {
    // A point 0.6 m behind the nose and 0.7 m up lands at 0.7 + 0.3 = 1.0 in the outline.
    return {[=](const Vertex& vertex) { return Vec2(vertex.Rest.x, vertex.Rest.y + (noseEnd - vertex.Rest.z) / 2); },
            [=](const Triangle& triangle) {
                const Vec3 facing = triangle.Facing();
                // Unlike in the other views, faces that point up or sideways pass too; only those
                // that look nearly straight down are refused.
                return triangle.Corners[0].Rest.z > noseEnd - 0.9f && facing.y > -0.8f;
            },
            Axis::Right, Axis::Up, Axis::Forward};
}

}  // namespace vx::bake::views
