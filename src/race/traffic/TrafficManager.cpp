#include "race/traffic/TrafficManager.h"

#include "data/arenas/WorldData.h"
#include "race/AssetLoader.h"
#include "race/GameLogicManager.h"
#include "race/road/RoadManager.h"
#include "race/traffic/TrafficCar.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"

namespace vx {
namespace {

/// A car has a model between these distances from the player.
constexpr float GenerateDistance = 700;
constexpr float RemoveDistance = -100;

void Hide(TrafficCarData& car) {
    if (const auto model = std::exchange(car.CarModel, nullptr)) model->DeSpawn(0);
}

}  // namespace

void TrafficManager::SetMissionData(const MissionData& mission) {
    trafficMultiplier = mission.TrafficMultiplier;
}

void TrafficManager::Init(GameLogicData& data) {
    const auto& assets = *GameLogicManager::GetModule<AssetLoader>();
    roadManager = GameLogicManager::GetModule<RoadManager>();
    playerVehicle = GameLogicManager::GetModule<VehicleManager>()->GetPlayerVehicle();
    needNightLights = WorldData::GetData(data.WorldType)->NeedNightLights;
    lanes.emplace(*ArenaData::GetData(data.ArenaType),
                  TrafficLanes::Layout{.Seed = data.RandomSeed,
                                       .RoadLength = static_cast<float>(data.TrackLength) + RunOut,
                                       .TrafficMultiplier = trafficMultiplier,
                                       .Cars = static_cast<int>(assets.TrafficCars.size()),
                                       .BigCars = static_cast<int>(assets.TrafficCarsBig.size()),
                                       .Barriers = static_cast<int>(assets.Barriers.size())});
    InitCarPools(assets);
}

void TrafficManager::InitCarPools(const AssetLoader& assets) {
    const auto addPools = [this](CarType type, const std::vector<Ref<TrafficCar>>& models) {
        for (CarID id{type}; const auto& model : models) {
            if (model)
                carModels[id.Hash()] =
                    Pool<TrafficCar>::GetPool({model}, {.MinInstanceCount = 3, .MaxInstanceCount = 100});
            ++id.IDX;
        }
    };
    addPools(CarType::Car, assets.TrafficCars);
    addPools(CarType::BigCar, assets.TrafficCarsBig);
    addPools(CarType::Barrier, assets.Barriers);
    addPools(CarType::Police, {assets.PoliceCar});
}

void TrafficManager::Update(float deltaTime) {
    if (isSpawnEnabled) Spawner(playerVehicle->DistanceTaken);
    lanes->Moving(deltaTime);
}

void TrafficManager::Spawner(float playerDistance) {
    for (TrafficCarData* car : lanes->carDatas) {
        const float ahead = car->Distance - playerDistance;
        if (ahead > GenerateDistance || ahead < RemoveDistance) {
            if (car->CarModel) Hide(*car);
        } else if (!car->CarModel && ahead > RemoveDistance && ahead < GenerateDistance) {
            Show(*car);
        }
    }
}

void TrafficManager::Show(TrafficCarData& car) {
    const auto pool = carModels.find(car.ID.Hash());
    if (pool == carModels.end()) return;
    car.CarModel = pool->second->Spawn({}, {});
    TrafficCar& model = *car.CarModel;
    model.InitCar();
    model.Move(car.Distance, car.LanePosX(), 0);
    model.ActualSpeed = car.CurrentSpeed;
    model.Model->SetLocalEulerAngles({0, car.LaneData->isOpposite ? 180 : 0, 0});
    model.SetNightLights(needNightLights || roadManager->IsNightLightZone(car.Distance));
    model.SetBrakeLights(car.IsBraking);
    model.SetBlink(false, false);
}

void TrafficManager::DestroyTraffic() {
    for (TrafficCarData* car : lanes->carDatas) Hide(*car);
    // Those that drove off the end of the road left their models standing.
    for (const auto& [hash, pool] : carModels) pool->DeSpawnAll();
}

}  // namespace vx
