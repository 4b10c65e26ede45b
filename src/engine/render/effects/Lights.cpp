/*
 * Draws the glow of a lamp and the flare of the sun, each as one sprite that faces the camera, and
 * keeps the list of directional lights that are running. `OnEnable` appends a light and
 * `OnDisable` removes it, so `Shining` finds the newest by searching from the back. The list holds
 * plain pointers, so a light must be disabled before it is destroyed.
 */
#include "engine/render/effects/Lights.h"

#include "engine/render/effects/QuadBatch.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

[[clang::no_destroy]] std::vector<const DirectionalLight*> runningLights;

}  // namespace

VX_COMPONENT(LensFlare);
VX_COMPONENT(DirectionalLight);

Bounds LensFlare::WorldBounds() const {
    return Bounds::FromCenterSize(Owner()->Position(), Vec3(glm::length(Size)));
}

void LensFlare::Draw(size_t, const Material& material, const Viewpoint& view) {
    constexpr float nearestShare = 0.5f;
    Vec3 fromEye = Owner()->Position() - view.Position;
    float pull = std::min(Size.x, Size.y);
    // Position and size shrink by the same share, so the sprite looks as big as before. With a
    // size of 2 by 2 and the eye 10 away, the share is 0.8 and it is drawn 8 away. The lower limit
    // keeps it from coming closer than half way, and the divisor is never 0 for a positive size,
    // even with the eye at the lamp.
    float share = std::max(nearestShare, 1 - pull / std::max(glm::length(fromEye), pull + 1e-3f));
    Vec2 half = Size * (share / 2);
    QuadBatch batch(view);
    batch.AddSprite(view.Position + fromEye * share, view.Right * half.x, view.Up * half.y, Color);
    batch.Draw(material);
}

const DirectionalLight* DirectionalLight::Shining(LayerMask layers) {
    auto found = std::find_if(runningLights.rbegin(), runningLights.rend(),
                              [&](const DirectionalLight* light) { return layers.Contains(light->Owner()->Layer()); });
    return found != runningLights.rend() ? *found : nullptr;
}

Bounds DirectionalLight::WorldBounds() const {
    constexpr float beyondEverything = 1e6f;
    return Bounds::FromCenterSize(Owner()->Forward() * -beyondEverything, Vec3(1));
}

void DirectionalLight::Draw(size_t, const Material& material, const Viewpoint& view) {
    Vec3 toSun = -Owner()->Forward();
    // Short of the far plane, which would otherwise cut the sprite off. The size grows with the
    // distance, so the flare fills the same angle whatever `FarClip` is.
    float distance = view.FarClip * 0.9f;
    float half = distance * std::tan(FlareAngle * Deg2Rad / 2);
    QuadBatch batch(view);
    batch.AddSprite(view.Position + toSun * distance, view.Right * half, view.Up * half, Color);
    batch.Draw(material);
}

void DirectionalLight::OnEnable() {
    Renderer::OnEnable();
    runningLights.push_back(this);
}

void DirectionalLight::OnDisable() {
    Renderer::OnDisable();
    std::erase(runningLights, this);
}

}  // namespace vx
