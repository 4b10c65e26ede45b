/// The sun, and the glow round a lamp.
#pragma once

#include "engine/render/Renderer.h"

namespace vx {

/// A sprite that faces the camera. It is drawn a little nearer than it is, so that walls do not slice it.
class LensFlare : public Renderer {
public:
    Vec2 Size{1};
    vx::Color Color = Color::White;

    Bounds WorldBounds() const override;
    void Draw(size_t part, const Material& material, const Viewpoint& view) override;

    BOOST_DESCRIBE_CLASS(LensFlare, (Renderer), (Size, Color), (), ())
};

/// Shines along its object's +z; shaders get it as `uSunDirection` and `uSunColor`. Given a material, it shows as a
/// flare in the sky.
class DirectionalLight : public Renderer {
public:
    DirectionalLight() { NeverCulled = true; }

    vx::Color Color = Color::White;
    float Intensity = 1;
    float FlareAngle = 30;  ///< The flare's width in degrees.

    /// Of the running lights on these layers, the one that was switched on last; null when there is none.
    static const DirectionalLight* Shining(LayerMask layers);

    Bounds WorldBounds() const override;
    void Draw(size_t part, const Material& material, const Viewpoint& view) override;
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(DirectionalLight, (Renderer), (Color, Intensity, FlareAngle), (), ())
};

}  // namespace vx
