/*
 * Three independent behaviours that act on their own object: one blinks a light on a timer, one
 * starts a random clip whenever the animator is idle, and one replaces a mesh's bounds on waking.
 */
#include "race/road/RoadProps.h"

#include "base/CosmeticRandom.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/Lights.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(FlashLight);
VX_COMPONENT(SoundRepeater);
VX_COMPONENT(UpdateBound);

void FlashLight::OnStart() {
    if (isFlare)
        light = GetComponent<LensFlare>();
    else
        light = GetComponent<Renderer>();
    // The light starts off, so it first comes on after startDelay plus offTime: with 2 and 1, just
    // past 3 seconds.
    elapsed = -startDelay;
    Switch(false);
}

void FlashLight::OnUpdate(float deltaTime) {
    elapsed += deltaTime;
    if (isON && elapsed > onTime) {
        // Subtracting the interval, not zeroing, keeps the overshoot, so the blinking does not
        // drift.
        elapsed -= onTime;
        Switch(false);
    }
    if (!isON && elapsed > offTime) {
        elapsed -= offTime;
        Switch(true);
    }
}

void FlashLight::Switch(bool on) {
    isON = on;
    if (light) light->SetEnabled(on);
}

void SoundRepeater::OnWake() {
    anim = GetComponent<Animator>();
}

void SoundRepeater::OnUpdate(float) {
    if (anim && !anim->IsPlaying())
        anim->Play(animName + std::to_string(CosmeticRandom::Range(minAnimID, maxAnimID + 1)));
}

void UpdateBound::OnWake() {
    if (const auto renderer = GetComponent<MeshRenderer>(); renderer && renderer->Mesh)
        renderer->LocalBounds = Bounds::FromCenterSize(renderer->Mesh->Bounds.Center(), boundExtents * 2.0f);
}

}  // namespace vx
