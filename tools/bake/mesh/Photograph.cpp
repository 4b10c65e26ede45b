/*
 * Draws triangles in software with a depth buffer. Take projects the corners into samples,
 * Rasterise keeps the nearest Hit for each sample, and PointOf rebuilds the surface point from it.
 * Shading waits until all triangles are in, so hidden surfaces cost no call to Shade. The
 * oversized picture is then averaged down.
 */
#include "tools/bake/mesh/Photograph.h"

namespace vx::bake {
namespace {

// A triangle with a corner nearer than this is left out whole, not clipped, which keeps the
// inverse depth positive and below 20.
constexpr float NearPlane = 0.05f;

/// The nearest triangle under a sample.
struct Hit {
    const Triangle* Surface = nullptr;
    // Zero stands for endlessly far, so any drawn triangle beats an empty sample.
    float InverseDepth = 0;
    Vec3 Weights{0};
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// `screen` holds each corner's x and y in samples, and its inverse depth.
void Rasterise(const Triangle& triangle, const std::array<Vec3, 3>& screen, glm::ivec2 size, std::vector<Hit>& hits) {
    const Vec2 a(screen[0]), b(screen[1]), c(screen[2]);
    const float area = Cross(b - a, c - a);
    // Triangles seen from behind or edge-on have no positive area here, since Mesh winds them to
    // match their normals.
    if (area <= 0) return;
    // Clamping before the conversion keeps huge coordinates within int. The differing limits leave
    // an empty range for a triangle far off the picture.
    const glm::ivec2 first(clamp(min(a, min(b, c)), Vec2(0), Vec2(size)));
    const glm::ivec2 last(clamp(max(a, max(b, c)), Vec2(-1), Vec2(size - 1)));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 at = Vec2(x, y) + 0.5f;
            Vec3 weights(Cross(b - at, c - at), Cross(c - at, a - at), Cross(a - at, b - at));
            if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
            // Shares are linear on screen only once divided by depth. Halfway between corners at
            // depths 1 and 3 they are 0.5 and 0.167, which the division by their sum makes 0.75
            // and 0.25.
            weights *= Vec3(screen[0].z, screen[1].z, screen[2].z) / area;
            const float inverseDepth = weights.x + weights.y + weights.z;
            Hit& hit = hits[y * size.x + x];
            if (inverseDepth > hit.InverseDepth) hit = {&triangle, inverseDepth, weights / inverseDepth};
        }
    }
}

Vertex PointOf(const Hit& hit) {
    const auto& [a, b, c] = hit.Surface->Corners;
    // The floor avoids dividing zero by zero at the third corner. Weights 0.2, 0.3, 0.5 mix b in
    // by 0.6, then c by 0.5.
    const float firstTwo = std::max(hit.Weights.x + hit.Weights.y, 1e-9f);
    return Mix(Mix(a, b, hit.Weights.y / firstTwo), c, hit.Weights.z);
}

}  // namespace

Picture Photograph::Take(const Mesh& mesh) const {
    const glm::ivec2 size(Width * Samples, Height * Samples);
    const Vec3 ahead = normalize(Target - Eye);
    const Vec3 right = normalize(cross(Vec3(0, 1, 0), ahead));
    // The columns are right, down and ahead. A vector times this matrix goes from world to camera,
    // and the matrix times a vector goes back. The view must not be straight up or down.
    const glm::mat3 toWorld(right, cross(right, ahead), ahead);
    const Vec2 middle = Vec2(size) / 2.f;
    const float focalLength = middle.y / std::tan(glm::radians(FieldOfView) / 2);

    std::vector<Hit> hits(static_cast<size_t>(size.x) * size.y);
    for (const Triangle& triangle : mesh.Triangles) {
        std::array<Vec3, 3> screen;
        bool inFront = true;
        for (size_t i = 0; i < 3; ++i) {
            const Vec3 seen = (triangle.Corners[i].Position - Eye) * toWorld;
            inFront = inFront && seen.z > NearPlane;
            screen[i] = Vec3(middle + Vec2(seen) * focalLength / seen.z, 1 / seen.z);
        }
        if (inFront) Rasterise(triangle, screen, size, hits);
    }

    const auto colorAt = [&](Vec2 at) {
        // Paint asks at sample middles, so truncating finds exactly the sample that was
        // rasterised.
        const glm::ivec2 sample(at * Vec2(size));
        const Hit& hit = hits[sample.y * size.x + sample.x];
        if (hit.Surface != nullptr) return Vec4(min(Shade(PointOf(hit), hit.Surface->Finish), 1.f), 1);
        return Backdrop(normalize(toWorld * Vec3(at * Vec2(size) - middle, focalLength)));
    };
    return Picture::Paint(size.x, size.y, colorAt).Shrunk(Samples);
}

}  // namespace vx::bake
