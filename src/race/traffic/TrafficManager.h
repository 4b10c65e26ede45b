/// The race module of the traffic. It drives every car of the track, and gives a model to those near the player.
#pragma once

#include <map>
#include <optional>

#include "race/IGameLogicModule.h"
#include "race/traffic/TrafficLanes.h"

namespace vx {

class AssetLoader;
class TrafficCar;
class RoadManager;
class VehicleLogic;
struct MissionData;
template <class T>
class Pool;

class TrafficManager final : public IGameLogicModule {
public:
    /// There is traffic this far past the finish.
    static constexpr float RunOut = 800;

    void Init(GameLogicData& data) override;
    void Update(float deltaTime) override;

    /// Before `Init`: the mission scales the gaps.
    void SetMissionData(const MissionData& mission);
    void SetSpawningEnabled(bool value) { isSpawnEnabled = value; }
    /// Hands every model back to its pool; the cars drive on unseen.
    void DestroyTraffic();

    TrafficLanes& Lanes() { return *lanes; }
    const std::map<int, Ref<Pool<TrafficCar>>>& Models() const { return carModels; }
    const TrafficLanes& Lanes() const { return *lanes; }

private:
    void InitCarPools(const AssetLoader& assets);
    void Spawner(float playerDistance);
    void Show(TrafficCarData& car);

    std::optional<TrafficLanes> lanes;
    /// By `CarID::Hash`.
    std::map<int, Ref<Pool<TrafficCar>>> carModels;
    const RoadManager* roadManager = nullptr;
    Ref<VehicleLogic> playerVehicle;
    float trafficMultiplier = 1;
    bool needNightLights = false;
    bool isSpawnEnabled = true;
};

}  // namespace vx
