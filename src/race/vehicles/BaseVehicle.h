/// The kinematic mover of every car on the road, racers and traffic alike.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace vx {

class BaseVehicle : public Component {
public:
    /// Starts the car afresh at the road's origin.
    virtual void InitCar();
    /// Steps in metres, keeps the car on the road and spins its wheels.
    void Move(float forward, float side, float vertical);
    /// The object follows at the next `Move`.
    void SetPos(Vec3 position) { pos = position; }
    /// From now on the car stays within this distance of the road's centre.
    void SetRoadWidth(float halfWidth) { roadWidth = halfWidth; }
    float Side() const { return Model->LocalPosition().x; }

    /// The body, which leaves the car's own object only to slide away in a crash.
    Ref<SceneObject> Model;
    std::vector<Ref<SceneObject>> Wheels;
    /// In metres a second and never negative, for the collision rules. Opponents leave it at 0.
    float ActualSpeed = 0;
    float DistanceTaken = 0;

private:
    void SpinWheels(float forward);

    Vec3 pos;
    std::optional<float> roadWidth;

    BOOST_DESCRIBE_CLASS(BaseVehicle, (Component), (Model, Wheels), (), ())
};

}  // namespace vx
