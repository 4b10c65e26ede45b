/// The spin and slide of a crashed car's body. The car itself stays where it crashed, and goes on from there.
#pragma once

#include "base/Math.h"

namespace vx {

class BaseVehicle;
class SceneObject;

class CrashSlide {
public:
    /// Throws the body away from the obstacle, unless the road's edge is in the way.
    CrashSlide(const BaseVehicle& car, Vec3 obstacle, float roadWidth);

    void Update(SceneObject& body, float deltaTime);
    void PutBack(SceneObject& body) const;

private:
    Vec3 origCrashPos;
    Quat origCrashRot;
    Vec3 crashDestPos;
    float origCrashSpeed, origCrashRotSpeed;
    float crashSpeed, crashRotSpeed;
};

}  // namespace vx
