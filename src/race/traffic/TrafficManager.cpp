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
/// Faster cars catch up with slower ones, so a stretch may come to hold more than the layout put in it.
constexpr int BunchingRoom = 3;

void Hide(TrafficCarData& car) {
    if (const auto model = std::exchange(car.CarModel, nullptr)) model->DeSpawn(0);
}

/// By `CarID::Hash`, the most cars of a model that the layout puts within one stretch in sight.
std::map<int, int> PeakInSight(const TrafficLanes& lanes) {
    std::map<int, std::vector<float>> distances;
    for (const TrafficCarData* car : lanes.carDatas) distances[car->ID.Hash()].push_back(car->Distance);
    std::map<int, int> peaks;
    for (auto& [hash, along] : distances) {
        std::ranges::sort(along);
        int& peak = peaks[hash];
        for (auto first = along.begin(), last = along.begin(); last != along.end(); ++last) {
            while (*last - *first > GenerateDistance - RemoveDistance) ++first;
            peak = std::max(peak, static_cast<int>(last - first + 1));
        }
    }
    return peaks;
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

/// As many models are made now as will be in sight at once, so that none is made during the race.
void TrafficManager::InitCarPools(const AssetLoader& assets) {
    const std::map<int, int> peaks = PeakInSight(*lanes);
    const auto addPools = [&](CarType type, const std::vector<Ref<TrafficCar>>& models) {
        for (CarID id{type}; const auto& model : models) {
            const auto peak = peaks.find(id.Hash());
            const int count = peak != peaks.end() ? peak->second + BunchingRoom : 0;
            if (model)
                carModels[id.Hash()] =
                    Pool<TrafficCar>::GetPool({model}, {.MinInstanceCount = count, .MaxInstanceCount = 100});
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
