/// The three pivots that tilt a racer's body as it steers and brakes, each between two authored Euler angles.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/scene/SceneObject.h"

namespace vx {

struct VehicleRotateData {
    /// Each takes a value from 0 to 1; for the two turns, 0.5 is straight ahead.
    void Turn1(float turn) const;
    void Turn2(float turn) const;
    void Brake(float brake) const;

    /// Yaw.
    Ref<SceneObject> BodyTurn1;
    Vec3 BodyTurn1_Left, BodyTurn1_Right;
    /// Roll.
    Ref<SceneObject> BodyTurn2;
    Vec3 BodyTurn2_Left, BodyTurn2_Right;
    /// Pitch.
    Ref<SceneObject> BodyBrake;
    Vec3 BodyBrake_Empty, BodyBrake_Full;
};
BOOST_DESCRIBE_STRUCT(VehicleRotateData, (),
                      (BodyTurn1, BodyTurn1_Left, BodyTurn1_Right, BodyTurn2, BodyTurn2_Left, BodyTurn2_Right,
                       BodyBrake, BodyBrake_Empty, BodyBrake_Full))

}  // namespace vx
