/// The scripted camera moves of a race's intro.
#pragma once

#include <string_view>

#include "base/Math.h"

namespace vx {

struct IntroShot {
    struct Pose {
        Vec3 pos;
        /// Euler angles.
        Vec3 rot;
        float fov;
    };

    std::string_view name;
    float lifeTime;
    /// The camera jumps to the pose instead of gliding there.
    bool instantSetCamera;
    /// The pose for a car at `v`, `e` seconds into the shot.
    Pose (*poseAt)(Vec3 v, float e);
};

namespace IntroShots {

extern const IntroShot MovementShowEveryCarAcrossStreet, MovementShowMyCar2, MovementShowMyCar3, MovementShowMyCar4;
extern const IntroShot BeforeRaceMyCarForwardView1, BeforeRaceMyCarForwardView2, BeforeRaceMyCarForwardView3;
/// The first two stand at fixed places of the tutorial's track.
extern const IntroShot WorldView_1, WorldView_2, WorldView_7, WorldView_8;
extern const IntroShot BirdViewAllCars;
/// Close-ups that present one racer and hold until they are replaced.
extern const IntroShot MovementShowCar1, MovementShowCar2, MovementShowCar3, MovementShowCar4, MovementShowCar5;

}  // namespace IntroShots
}  // namespace vx
