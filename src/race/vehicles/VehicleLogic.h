/// A racer's car: the mover, with its visual model, its two trigger boxes and the flags of the crash cycle.
#pragma once

#include "race/vehicles/BaseVehicle.h"

namespace vx {

class NearmissCollider;
class VehicleCollider;
class VehicleModel;
struct VehicleData;
struct WorldData;

class VehicleLogic final : public BaseVehicle {
public:
    void OnLoaded() override;
    void InitCar() override;

    void SetVehicleData(const VehicleData& data, bool isPlayer);
    /// Takes the road's width and the lights from the world.
    void SetWorld(const WorldData& world);
    /// Has the model bake its wheels into one object an axle, and spins those from now on.
    void SetWheels();
    /// Says that the body was put somewhere else, and touched nothing on the way.
    void MarkJump();
    /// Switches the protection after a crash, and the blinking that shows it.
    void SetRevive(bool value);
    /// The collision rules pass over a car that is crashed or protected.
    bool IsUntouchable() const { return Crash || Revive; }

    Ref<VehicleModel> VModel;
    /// The gear table has two bands fewer.
    int Gears = 6;
    bool Crash = false;
    bool Revive = false;
    bool SlowDownCrash = false;
    Ref<VehicleCollider> VCollider;
    Ref<NearmissCollider> NCollider;

private:
    void FindParts();

    BOOST_DESCRIBE_CLASS(VehicleLogic, (BaseVehicle), (Gears), (), ())
};

}  // namespace vx
