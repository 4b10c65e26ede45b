/// The camera before the start. It plays a queue of shots, which the HUD replaces as it presents the racers.
#pragma once

#include <deque>

#include "race/camera/ICameraMode.h"
#include "race/camera/IntroShots.h"
#include "race/camera/IntroType.h"

namespace vx {

class CameraSetup;

class CameraModeIntro final : public ICameraMode {
public:
    using Type = IntroType;
    /// The custom mode for the last seconds of the countdown: a look down the road from beside the car.
    static constexpr int ForwardView = 6;

    CameraModeIntro(Ref<SceneObject> car, Ref<CameraSetup> camera, Type type);

    void LateUpdate(float deltaTime) override;
    /// Replaces the queue by one shot, 0 to 6; any other number changes nothing.
    void SetCustomMode(int mode) override;
    /// Cuts to a close-up of that car, and holds it.
    void ShowVehicle(const Ref<SceneObject>& car) override;

private:
    using Queue = std::deque<const IntroShot*>;

    static Queue ShotsOf(Type type);
    void Play(Queue shots);

    Ref<SceneObject> shownCar;
    Ref<CameraSetup> camera;
    Queue actMovementList;
    float shotTime = 0;
    bool isFirstUpdate = true;
};

}  // namespace vx
