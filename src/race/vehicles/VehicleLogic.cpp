/*
 * Ties a racer's scene object to its visual model and its two trigger boxes, and passes world
 * settings and crash protection on to them. `InitCar` has to come before the setters, which use
 * the parts it finds.
 */
#include "race/vehicles/VehicleLogic.h"

#include "data/arenas/WorldData.h"
#include "engine/scene/ComponentType.h"
#include "race/AssetLoader.h"
#include "race/GameLogicManager.h"
#include "race/vehicles/Colliders.h"
#include "race/vehicles/VehicleSpeedData.h"
#include "race/visual/VehicleModel.h"

namespace vx {

VX_COMPONENT(VehicleLogic);

void VehicleLogic::OnLoaded() {
    // Rejects a bad template on loading, before a gear table is built from the count.
    if (Gears < VehicleSpeedData::MinGears)
        throw std::invalid_argument(fmt::format("Gears must be at least {}", VehicleSpeedData::MinGears));
    FindParts();
}

void VehicleLogic::FindParts() {
    VModel = GetComponent<VehicleModel>();
    VCollider = Owner()->GetComponentInChildren<VehicleCollider>(true);
    NCollider = Owner()->GetComponentInChildren<NearmissCollider>(true);
    if (!VModel || !VCollider || !NCollider)
        throw std::invalid_argument("A racer needs a VehicleModel, a VehicleCollider and a NearmissCollider");
}

void VehicleLogic::InitCar() {
    BaseVehicle::InitCar();
    // Looked up again, so that the references belong to this car before the boxes are linked back
    // to it.
    FindParts();
    VCollider->Logic = this;
    NCollider->Logic = this;
    VModel->StopEmittingSkidmark();
}

void VehicleLogic::SetVehicleData(const VehicleData& data, bool isPlayer) {
    VModel->Init(&data, isPlayer, GameLogicManager::GetModule<AssetLoader>()->RoadLightmaps);
    // The model acts only on a change, and the tail lights must start dark whatever the template says.
    VModel->Brake(true);
    VModel->Brake(false);
}

void VehicleLogic::SetWorld(const WorldData& world) {
    SetRoadWidth(world.RoadWidth);
    VModel->SetNightLights(world.NeedNightLights);
}

void VehicleLogic::SetWheels() {
    // If the model bakes nothing, the present wheels stay in use.
    if (auto baked = VModel->GetActualWheels(); !baked.empty()) Wheels = std::move(baked);
}

void VehicleLogic::SetRevive(bool value) {
    Revive = value;
    VModel->SetRevive(value);
}

void VehicleLogic::MarkJump() {
    // Both boxes must be told, or one would treat the jump as travel.
    VCollider->Box().MarkJump();
    NCollider->Box().MarkJump();
}

}  // namespace vx
