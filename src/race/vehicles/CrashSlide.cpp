/*
 * Fixes the body's destination and spin in the constructor, then lets `Update` run both down to
 * rest. It keeps no reference to the body, so `Update` and `PutBack` must be given the `Model`
 * whose pose the constructor read.
 */
#include "race/vehicles/CrashSlide.h"

#include "data/shared/RaceRules.h"
#include "race/vehicles/BaseVehicle.h"

namespace vx {
namespace {

constexpr float SpinSpeed = 600;
constexpr float SlowestSpin = 5;
constexpr float EdgeRoom = 3;
constexpr float SlideSeconds = 2;

}  // namespace

CrashSlide::CrashSlide(const BaseVehicle& car, Vec3 obstacle, float roadWidth)
    : origCrashPos(car.Model->Position()),
      origCrashRot(car.Model->Rotation()),
      crashDestPos(origCrashPos),
      origCrashSpeed(car.ActualSpeed),
      crashSpeed(car.ActualSpeed) {
    const float x = car.Owner()->Position().x;
    // The right edge has the last word: with a `roadWidth` of 6, a car at x = 4 goes left even if
    // the obstacle is on its left.
    const bool toTheRight = (obstacle.x < x || x < EdgeRoom - roadWidth) && x <= roadWidth - EdgeRoom;
    crashRotSpeed = origCrashRotSpeed = toTheRight ? -SpinSpeed : SpinSpeed;
    crashDestPos.x = toTheRight ? std::min(origCrashPos.x + RaceRules::CrashSideThrow, roadWidth)
                                : std::max(origCrashPos.x - RaceRules::CrashSideThrow, -roadWidth);
    crashDestPos.z += origCrashSpeed * RaceRules::CrashSlideTime;
}

void CrashSlide::Update(SceneObject& body, float deltaTime) {
    body.SetRotation(AngleAxis(crashRotSpeed * deltaTime, Axis::Up) * body.Rotation());
    body.SetPosition(MoveTowards(body.Position(), crashDestPos, crashSpeed * deltaTime));
    // Speed falls evenly to 0 in two seconds, so a crash at 30 m/s slides about 30 m at most; the
    // spin dies in about one.
    crashSpeed = std::max(0.0f, crashSpeed - origCrashSpeed / SlideSeconds * deltaTime);
    crashRotSpeed = std::abs(crashRotSpeed) > SlowestSpin
                        ? MoveTowards(crashRotSpeed, 0, std::abs(origCrashRotSpeed) * deltaTime)
                        : 0;
}

void CrashSlide::PutBack(SceneObject& body) const {
    body.SetPositionAndRotation(origCrashPos, origCrashRot);
}

}  // namespace vx
