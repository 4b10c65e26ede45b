/*
 * Reacts to a box entering the trigger, and tells racers from traffic by the component found on
 * the box's owner or its parents. A finish line reports a racer to the race, and the two ends of a
 * night zone switch a car's lights on or off. A start line does nothing.
 */
#include "race/road/RoadTrigger.h"

#include "engine/scene/ComponentType.h"
#include "race/GameLogicManager.h"
#include "race/traffic/TrafficCar.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"
#include "race/visual/VehicleModel.h"

namespace vx {

VX_COMPONENT(RoadTrigger);

void RoadTrigger::OnWake() {
    if (const auto* race = GameLogicManager::Instance(); race && TriggerType == RoadTriggerType::FinishLine)
        vehicles.reserve(race->Data().PlaybackDatas.size() + 1);
}

void RoadTrigger::OnTriggerEnter(BoxCollider& other) {
    const auto racer = other.Owner()->GetComponentInParent<VehicleLogic>();
    if (TriggerType == RoadTriggerType::FinishLine) {
        if (racer) Finish(racer);
    } else if (TriggerType != RoadTriggerType::StartLine) {
        const bool lights = TriggerType == RoadTriggerType::NightLightZoneStart;
        if (racer) racer->VModel->SetNightLights(lights);
        if (const auto traffic = other.Owner()->GetComponentInParent<TrafficCar>()) traffic->SetNightLights(lights);
    }
}

void RoadTrigger::Finish(const Ref<VehicleLogic>& racer) {
    const auto* racers = GameLogicManager::GetModule<VehicleManager>();
    // A racer that touches the line again is already listed, so its finish is reported once.
    if (!racers || std::ranges::count(vehicles, racer) > 0) return;
    vehicles.push_back(racer);

    const auto& opponents = racers->GetOpponentVehicles();
    // The player is reported with -1, an opponent with its index in the opponent list: the third
    // one gives 2.
    if (racer == racers->GetPlayerVehicle())
        GameLogicManager::VehicleFinish(true, -1, true);
    else
        GameLogicManager::VehicleFinish(
            false, static_cast<int>(std::ranges::find(opponents, racer) - opponents.begin()), true);
}

}  // namespace vx
