/// The pooled model of a pickup, on the object that carries its box.
#pragma once

#include "core/Pool.h"
#include "data/client/PowerupData.h"

namespace vx {

class Animator;

class PowerupModel final : public PoolItem {
public:
    void Activate() override { hasFacedCamera = false; }
    void OnLateUpdate(float deltaTime) override;
    /// Only plays the animation: a pickup is not used up.
    void OnPickUp();

    PowerupType Type = PowerupType::Nitro;

private:
    /// Turned towards the camera.
    Ref<SceneObject> trRotate;
    OptionalRef<Animator> animPickup;
    bool hasFacedCamera = false;

    BOOST_DESCRIBE_CLASS(PowerupModel, (PoolItem), (Type), (), (trRotate, animPickup))
};

}  // namespace vx
