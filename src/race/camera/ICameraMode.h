/// One way of moving the race's camera. Each is made with what it watches, and does its work after the cars have moved.
#pragma once

#include "base/Object.h"

namespace vx {

class SceneObject;

class ICameraMode : public Object {
public:
    virtual void LateUpdate(float deltaTime) = 0;
    /// Only the intro takes direction. The others ignore it, as it may come late.
    virtual void SetCustomMode(int /*mode*/) {}
    virtual void ShowVehicle(const Ref<SceneObject>& /*car*/) {}
};

}  // namespace vx
