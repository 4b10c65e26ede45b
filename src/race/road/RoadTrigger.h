/// A line across the road, drawn by the `BoxCollider` on the same object, that acts on the cars that touch it.
#pragma once

#include "base/Enum.h"
#include "engine/physics/BoxCollider.h"

namespace vx {

class VehicleLogic;

VX_ENUM(RoadTriggerType, StartLine = 0, FinishLine = 1, NightLightZoneStart = 2, NightLightZoneEnd = 3);

class RoadTrigger final : public Component, public TriggerListener {
public:
    /// A racer's finish is an ordinary step for the others, which should not allocate.
    void OnWake() override;
    void OnTriggerEnter(BoxCollider& other) override;

    RoadTriggerType TriggerType = RoadTriggerType::StartLine;

private:
    void Finish(const Ref<VehicleLogic>& racer);

    /// The racers that have been reported.
    std::vector<Ref<VehicleLogic>> vehicles;

    BOOST_DESCRIBE_CLASS(RoadTrigger, (Component), (TriggerType), (), ())
};

}  // namespace vx
