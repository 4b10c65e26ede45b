/// A ribbon along the way that its object has come, such as a tyre mark.
#pragma once

#include "engine/render/Renderer.h"

namespace vx {

/// The texture's u runs across the ribbon, and its v counts metres along it.
class TrailRenderer : public Renderer {
public:
    /// Switching it off and on again leaves a gap.
    bool Emitting = true;
    float Lifetime = 2;
    float Width = 0.25f;
    float MinSegmentLength = 1;
    /// Otherwise the ribbon spreads along the object's x.
    bool FacesCamera = false;
    std::vector<Color> ColorOverLife;

    void Clear() { points.clear(); }

    Bounds WorldBounds() const override;
    void Draw(size_t part, const Material& material, const Viewpoint& view) override;
    void OnWake() override;
    void OnDisable() override;
    void OnLateUpdate(float deltaTime) override;

private:
    struct Point {
        Vec3 Position;
        Vec3 Across;
        float Age;
        float Distance;
        bool JoinsPrevious;
    };

    std::vector<Point> points;
    bool wasEmitting = false;

    BOOST_DESCRIBE_CLASS(TrailRenderer, (Renderer),
                         (Emitting, Lifetime, Width, MinSegmentLength, FacesCamera, ColorOverLife), (), ())
};

}  // namespace vx
