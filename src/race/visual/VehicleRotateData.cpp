/*
 * Blends each pivot between its two authored poses. `Turn1` replaces just the y angle and keeps
 * the others, while `Turn2` and `Brake` set all three.
 */
#include "race/visual/VehicleRotateData.h"

namespace vx {

void VehicleRotateData::Turn1(float turn) const {
    Vec3 angles = BodyTurn1->LocalEulerAngles();
    angles.y = Lerp(BodyTurn1_Left.y, BodyTurn1_Right.y, turn);
    BodyTurn1->SetLocalEulerAngles(angles);
}

void VehicleRotateData::Turn2(float turn) const {
    BodyTurn2->SetLocalEulerAngles(Lerp(BodyTurn2_Left, BodyTurn2_Right, turn));
}

void VehicleRotateData::Brake(float brake) const {
    BodyBrake->SetLocalEulerAngles(Lerp(BodyBrake_Empty, BodyBrake_Full, brake));
}

}  // namespace vx
