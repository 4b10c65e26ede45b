/*
 * A table of camera moves, each a lambda that works out the pose from the car's position and the
 * seconds into the shot. The lambdas capture nothing, so a shot keeps no state between calls and
 * can be asked for any moment. Only WorldView_7 and WorldView_8 add v.y; the other rows give the
 * height as a plain number and so count on ground near y 0.
 */
#include "race/camera/IntroShots.h"

namespace vx::IntroShots {
namespace {

using Pose = IntroShot::Pose;

constexpr bool Cut = true;
constexpr bool Glide = false;
// A finite lifetime rather than a special marker.
constexpr float UntilReplaced = 999;

}  // namespace

// clang-format off
const IntroShot MovementShowEveryCarAcrossStreet{"MovementShowEveryCarAcrossStreet", 3, Cut, [](Vec3 v, float e) {
    // x sweeps from -5 to 12 in the 3 seconds and then stays. It is a place across the track, not
    // an offset from the car; only z follows the car.
    return Pose{{17 * Clamp01(e / 3) - 5, 1.2f, v.z + 8}, {5, -130, 13}, 30}; }};
const IntroShot MovementShowMyCar2{"MovementShowMyCar2", 3, Glide, [](Vec3 v, float) {
    return Pose{{10, 4, v.z + 7}, {25, 230, -5}, 45}; }};
const IntroShot MovementShowMyCar3{"MovementShowMyCar3", 1, Glide, [](Vec3 v, float) {
    return Pose{{v.x, 2.2f, v.z - 4.8f}, {15, 0, 0}, 45}; }};
const IntroShot MovementShowMyCar4{"MovementShowMyCar4", 1, Glide, [](Vec3 v, float) {
    return Pose{{v.x, 4, v.z + 7}, {30, -180, 20}, 30}; }};
const IntroShot BeforeRaceMyCarForwardView1{"BeforeRaceMyCarForwardView1", 9, Glide, [](Vec3 v, float) {
    return Pose{{v.x - 1.2f, 1, v.z - 1}, {5, 10, -5}, 25}; }};
const IntroShot BeforeRaceMyCarForwardView2{"BeforeRaceMyCarForwardView2", 9, Glide, [](Vec3 v, float) {
    return Pose{{v.x - 1.2f, 1.3f, v.z - 0.5f}, {5, 0, 5}, 25}; }};
const IntroShot BeforeRaceMyCarForwardView3{"BeforeRaceMyCarForwardView3", 9, Glide, [](Vec3 v, float) {
    return Pose{{v.x - 1.9f, 0.3f, v.z + 2}, {0, 0, 5}, 30}; }};
const IntroShot WorldView_1{"WorldView_1", 4, Cut, [](Vec3, float e) {
    // Takes no account of the car: x runs from -65 to -45 in the 4 seconds.
    return Pose{{5 * e - 65, 10, 438}, {2.5f, 0, 0}, 45}; }};
const IntroShot WorldView_2{"WorldView_2", 5, Cut, [](Vec3, float e) {
    return Pose{{-13, 1, 5 * e + 980}, {-3, 90, 0}, 45}; }};
const IntroShot WorldView_7{"WorldView_7", 4, Cut, [](Vec3 v, float e) {
    // In its 4 seconds the offset from the car goes from (-25, 10, 300) to (-7, 3, 8) and the yaw
    // from 160 to 108, which is near the start of WorldView_8 at (-4, 3, 6) and 80. The descent
    // stops at 7 after about 3.2 seconds; the limits on x and yaw lie beyond the lifetime.
    return Pose{{v.x - 25 + std::min(4.5f * e, 23.0f), v.y + 10 - std::min(2.2f * e, 7.0f), v.z + 300 - 73 * e},
                {0, 160 - std::min(13 * e, 120.0f), 4 * e - 15}, 70}; }};
const IntroShot WorldView_8{"WorldView_8", 9, Glide, [](Vec3 v, float e) {
    return Pose{{v.x - 4, v.y + 3, v.z + 6 - 2 * e}, {20, 80 - std::min(15 * e, 120.0f), 4}, 45}; }};
const IntroShot BirdViewAllCars{"BirdViewAllCars", UntilReplaced, Cut, [](Vec3 v, float) {
    return Pose{{12, 8, v.z + 5}, {40, -90, 0}, 40}; }};
const IntroShot MovementShowCar1{"MovementShowCar1", UntilReplaced, Cut, [](Vec3 v, float e) {
    // The drift has no limit, here or in the close-ups below: after 5 seconds the x offset has
    // gone from -4.5 to -2.
    return Pose{{v.x - 4.5f + 0.5f * e, 1, v.z + 7}, {1.6f, -211, 10}, 15}; }};
const IntroShot MovementShowCar2{"MovementShowCar2", UntilReplaced, Cut, [](Vec3 v, float e) {
    return Pose{{v.x + 4 - 0.5f * e, 1.15f, v.z + 4}, {2.2f, -140, -13}, 22}; }};
const IntroShot MovementShowCar3{"MovementShowCar3", UntilReplaced, Cut, [](Vec3 v, float e) {
    return Pose{{v.x - 2.5f, 1.5f, v.z + 2.5f - 0.25f * e}, {15, -240, 10}, 45}; }};
const IntroShot MovementShowCar4{"MovementShowCar4", UntilReplaced, Cut, [](Vec3 v, float e) {
    return Pose{{v.x - 3.5f, 1.4f, v.z - 5 + 0.35f * e}, {7, -320, -8.5f}, 28}; }};
const IntroShot MovementShowCar5{"MovementShowCar5", UntilReplaced, Cut, [](Vec3 v, float e) {
    // Closes in on x and z while the view widens, from 22 to 32 in 5 seconds.
    return Pose{{v.x - 3.5f + 0.25f * e, 1.15f, v.z + 4 - 0.25f * e}, {2.2f, -220, 13}, 22 + 2 * e}; }};
// clang-format on

}  // namespace vx::IntroShots
