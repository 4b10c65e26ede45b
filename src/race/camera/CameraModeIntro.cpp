/*
 * Moves the camera through a queue of shots, each of which gives a pose from the shown car's
 * position and the time since the shot began. `LateUpdate` plays the front shot and drops it when
 * its time is up; once the queue is empty, the camera stays where it is. `SetCustomMode` and
 * `ShowVehicle` break in through `Play`, which replaces the whole queue and restarts the shot's
 * clock.
 */
#include "race/camera/CameraModeIntro.h"

#include "base/Log.h"
#include "core/plain/ListUtils.h"
#include "engine/render/Camera.h"
#include "race/camera/CameraSetup.h"

namespace vx {
namespace {

using namespace IntroShots;

constexpr float GlideRate = 4;
/// The guard rails stand just beyond this distance from the road's centre.
constexpr float InsideRails = 8.2f;

const IntroShot* OneOf(std::vector<const IntroShot*> shots) {
    return ListUtils::GetRandom(shots);
}

}  // namespace

CameraModeIntro::CameraModeIntro(Ref<SceneObject> car, Ref<CameraSetup> cameraSetup, Type type)
    : shownCar(std::move(car)), camera(std::move(cameraSetup)), actMovementList(ShotsOf(type)) {
    // This sets a shader global, which outlives any one camera and could still hold the speed of
    // an earlier race.
    camera->SetMotionIntensity(0);
}

CameraModeIntro::Queue CameraModeIntro::ShotsOf(Type type) {
    switch (type) {
        case Type::focusOnCar:
            return {OneOf({&MovementShowEveryCarAcrossStreet, &MovementShowMyCar2}), &MovementShowMyCar4,
                    &BeforeRaceMyCarForwardView1};
        case Type::worldView: return {&WorldView_1, &WorldView_2, &WorldView_7, &WorldView_8};
        case Type::birdOverview: return {&BirdViewAllCars};
        default: return {};
    }
}

void CameraModeIntro::Play(Queue shots) {
    actMovementList = std::move(shots);
    shotTime = 0;
}

void CameraModeIntro::SetCustomMode(int mode) {
    switch (mode) {
        case 0: Play({&MovementShowMyCar2}); break;
        case 1: Play({&MovementShowMyCar3}); break;
        case 2:
        case 5: Play({&MovementShowMyCar4}); break;
        case 3: Play({&BeforeRaceMyCarForwardView1}); break;
        case 4: Play({&MovementShowEveryCarAcrossStreet}); break;
        case ForwardView:
            Play({OneOf({&BeforeRaceMyCarForwardView1, &BeforeRaceMyCarForwardView2, &BeforeRaceMyCarForwardView3})});
            break;
        default: break;
    }
}

void CameraModeIntro::ShowVehicle(const Ref<SceneObject>& car) {
    // The custom modes that follow frame this car too, as the shots read its position anew each
    // frame.
    shownCar = car;
    std::vector closeUps{&MovementShowCar1, &MovementShowCar2, &MovementShowCar3, &MovementShowCar4, &MovementShowCar5};
    // For a car on an outer lane some would look through the rail, or out of a wall.
    ListUtils::Shuffle(closeUps);
    // Each shot is judged by its opening pose alone. Those that fail move to the back and are not
    // removed, so there is a front shot even if all of them fail, and the stable order keeps the
    // shuffle's choice among those that pass.
    std::ranges::stable_partition(closeUps, [&](const IntroShot* shot) {
        return std::abs(shot->poseAt(car->Position(), 0).pos.x) <= InsideRails;
    });
    Play({closeUps.front()});
    Log::Info("CAMERA - {}", actMovementList.front()->name);
}

void CameraModeIntro::LateUpdate(float deltaTime) {
    if (actMovementList.empty()) return;
    const IntroShot& shot = *actMovementList.front();
    shotTime += deltaTime;
    const IntroShot::Pose pose = shot.poseAt(shownCar->Position(), shotTime);

    // The first update jumps to the pose, as there is no earlier shot to glide from. Later, a
    // gliding shot closes 4 / 60, about 7% of the gap, each frame at 60 frames a second.
    const float share = shot.instantSetCamera || isFirstUpdate ? 1 : GlideRate * deltaTime;
    isFirstUpdate = false;
    SceneObject& eye = *camera->Owner();
    eye.SetPositionAndRotation(Lerp(eye.Position(), pose.pos, share), Lerp(eye.Rotation(), Euler(pose.rot), share));
    camera->Camera->FieldOfView = Lerp(camera->Camera->FieldOfView, pose.fov, share);

    if (shotTime >= shot.lifeTime) {
        actMovementList.pop_front();
        shotTime = 0;
    }
}

}  // namespace vx
