#include "race/camera/CameraShakeSystem.h"

#include "base/CosmeticRandom.h"

namespace vx {

CameraShakeSystem::Shake::Shake(const Params& params)
    : p(params), durationLeft(params.duration), tick(static_cast<float>(CosmeticRandom::Range(-100, 100))) {}

void CameraShakeSystem::Shake::Update(float speedMul, float deltaTime) {
    if (!isEnabled) return;
    durationLeft -= deltaTime;
    const float scale = p.isSpeedBased ? speedMul : 1;
    const float fade = InverseLerp(0, p.duration, durationLeft);
    const Vec3 noise{PerlinNoise(tick, 0) - 0.5f, PerlinNoise(0, tick) - 0.5f, 0};
    currentOffset = noise * Vec3(p.amplitudeX, p.amplitudeY, 0) * (scale * fade);
    tick += scale * deltaTime * p.frequency;
}

bool CameraShakeSystem::Shake::IsExpired() const {
    return durationLeft <= -0.5f;
}

std::shared_ptr<CameraShakeSystem::Shake> CameraShakeSystem::AddShake(const Shake::Params& params) {
    return shakes.emplace_back(std::make_shared<Shake>(params));
}

void CameraShakeSystem::Update(float speedMul, float deltaTime) {
    currentOffset = {};
    for (const auto& shake : shakes) {
        shake->Update(speedMul, deltaTime);
        currentOffset += shake->currentOffset;
    }
    std::erase_if(shakes, [](const auto& shake) { return shake->IsExpired(); });
}

}  // namespace vx
