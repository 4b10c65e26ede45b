/*
 * Steps each shake in its list once an update and sums their offsets into one. Ids count up from 1
 * and double as handles. A pointer from Find holds only until the next AddShake or Update, as both
 * can move the elements.
 */
#include "race/camera/CameraShakeSystem.h"

#include <algorithm>

#include "base/CosmeticRandom.h"

namespace vx {

CameraShakeSystem::Shake::Shake(const Params& params, uint32_t id)
    : p(params), durationLeft(params.duration), tick(static_cast<float>(CosmeticRandom::Range(-100, 100))), id(id) {}

void CameraShakeSystem::Shake::Update(float speedMul, float deltaTime) {
    // Its time stands still too, so a disabled shake cannot run out until it is switched on again.
    if (!isEnabled) return;
    durationLeft -= deltaTime;
    const float scale = p.isSpeedBased ? speedMul : 1;
    const float fade = InverseLerp(0, p.duration, durationLeft);
    const Vec3 noise{PerlinNoise(tick, 0) - 0.5f, PerlinNoise(0, tick) - 0.5f, 0};
    currentOffset = noise * Vec3(p.amplitudeX, p.amplitudeY, 0) * (scale * fade);
    // Summed step by step, so a change of speed alters the pace of the noise without a jump in it.
    tick += scale * deltaTime * p.frequency;
}

bool CameraShakeSystem::Shake::IsExpired() const {
    return durationLeft <= -0.5f;
}

CameraShakeSystem::Handle CameraShakeSystem::AddShake(const Shake::Params& params) {
    return Handle{shakes.emplace_back(params, ++lastId).id};
}

CameraShakeSystem::Shake* CameraShakeSystem::Find(Handle handle) {
    const auto found = std::ranges::find(shakes, static_cast<uint32_t>(handle), &Shake::id);
    return found != shakes.end() ? &*found : nullptr;
}

void CameraShakeSystem::Update(float speedMul, float deltaTime) {
    currentOffset = {};
    for (Shake& shake : shakes) {
        shake.Update(speedMul, deltaTime);
        currentOffset += shake.currentOffset;
    }
    std::erase_if(shakes, [](const Shake& shake) { return shake.IsExpired(); });
}

}  // namespace vx
