/*
 * Adds up the steps in a private position and writes it to the car's own object, leaving the
 * body's local place alone.
 */
#include "race/vehicles/BaseVehicle.h"

#include "data/shared/RaceRules.h"

namespace vx {
namespace {

constexpr float WheelDegreesPerMetre = 100;

}  // namespace

void BaseVehicle::InitCar() {
    Model->SetLocalPosition({});
    DistanceTaken = 0;
    pos = {};
}

void BaseVehicle::Move(float forward, float side, float vertical) {
    DistanceTaken += forward;
    pos += Vec3(side, vertical, forward);
    // Forward distance is not clamped, and sideways the limit applies once `SetRoadWidth` has been
    // called.
    if (roadWidth) pos.x = Clamp(pos.x, -*roadWidth - RaceRules::EdgeOverlap, *roadWidth + RaceRules::EdgeOverlap);
    Owner()->SetPosition(pos);
    SpinWheels(forward);
}

void BaseVehicle::SpinWheels(float forward) {
    if (Wheels.empty()) return;
    const Quat turn = AngleAxis(forward * WheelDegreesPerMetre, Axis::Right);
    for (const auto& wheel : Wheels) {
        // A wheel mounted the other way round needs the inverse turn to roll forward.
        const bool isMirrored = wheel->Right().x < 0;
        wheel->SetLocalRotation(wheel->LocalRotation() * (isMirrored ? glm::conjugate(turn) : turn));
    }
}

}  // namespace vx
