#include "race/powerups/PowerupManager.h"

#include "core/plain/SeededRandom.h"
#include "race/AssetLoader.h"
#include "race/GameLogicManager.h"
#include "race/powerups/PowerupModel.h"
#include "race/traffic/TrafficManager.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"

namespace vx {
namespace {

constexpr int MinGap = 250;
constexpr int MaxGap = 500;
/// Some pickups follow the one before closely, in the same lane.
constexpr double ChainChance = 0.2;
constexpr int ChainGap = 30;
/// The regular pickups begin beyond the first distance, and none begins within the second of the road's end.
constexpr float RegularStart = 1000;
constexpr float EmptyEnd = 2500;

/// A pickup has a model between these distances from the player.
constexpr float GenerateDistance = 300;
constexpr float RemoveDistance = -100;

/// The most pickups within one stretch in sight. They all drift at one speed, so the gaps keep, but for those that
/// come round from the end of the road to its start.
int PeakInSight(const std::vector<Pickup>& pickups, float roadLength) {
    std::vector<float> along;
    for (const Pickup& pickup : pickups) along.push_back(pickup.Distance);
    std::ranges::sort(along);
    for (size_t i = 0, count = along.size(); i < count; ++i) along.push_back(along[i] + roadLength);
    int peak = 0;
    for (auto first = along.begin(), last = along.begin(); last != along.end(); ++last) {
        while (*last - *first > GenerateDistance - RemoveDistance) ++first;
        peak = std::max(peak, static_cast<int>(last - first + 1));
    }
    // One that comes into sight may be handed a model in the step before one that leaves gives its back.
    return std::min(peak + 1, static_cast<int>(pickups.size()));
}

}  // namespace

std::vector<Pickup> PowerupManager::InitDatas(const ArenaData& arena, int32_t seed, float roadLength) {
    SeededRandom random(seed);
    const auto& lanes = arena.LanesDatas;
    const auto drawLane = [&] { return &lanes[static_cast<size_t>(random.Next(0, static_cast<int>(lanes.size())))]; };

    std::vector<Pickup> pickups;
    for (const auto& [from, to] : {std::pair{450, 500}, {600, 700}})
        if (random.NextDouble() < 0.5) pickups.push_back({static_cast<float>(random.Next(from, to)), drawLane()});

    const LaneData* lane = &lanes.at(1);
    for (float distance = RegularStart; distance < roadLength - EmptyEnd;) {
        if (random.NextDouble() < ChainChance) {
            distance += ChainGap;
        } else {
            lane = drawLane();
            distance += static_cast<float>(random.Next(MinGap, MaxGap));
        }
        pickups.push_back({distance, lane});
    }
    return pickups;
}

void PowerupManager::Init(GameLogicData& data) {
    roadLength = static_cast<float>(data.TrackLength) + TrafficManager::RunOut;
    playerVehicle = GameLogicManager::GetModule<VehicleManager>()->GetPlayerVehicle();
    powerupDatas = InitDatas(*ArenaData::GetData(data.ArenaType), data.RandomSeed, roadLength);
    InitPowerupPool();
}

/// Every model that will be in sight at once is made now.
void PowerupManager::InitPowerupPool() {
    const int count = PeakInSight(powerupDatas, roadLength);
    if (const auto& model = GameLogicManager::GetModule<AssetLoader>()->PowerupModels.at(PowerupType::Nitro))
        models = Pool<PowerupModel>::GetPool({model}, {.MinInstanceCount = count, .MaxInstanceCount = 100});
}

void PowerupManager::Update(float deltaTime) {
    if (models) Spawner(playerVehicle->DistanceTaken);
    Moving(deltaTime);
}

void PowerupManager::Spawner(float playerDistance) {
    for (Pickup& pickup : powerupDatas) {
        const float ahead = pickup.Distance - playerDistance;
        if (pickup.Model && (ahead > GenerateDistance || ahead < RemoveDistance))
            std::exchange(pickup.Model, nullptr)->DeSpawn(0);
        else if (!pickup.Model && ahead > RemoveDistance && ahead < GenerateDistance)
            pickup.Model = models->Spawn({}, {});
    }
}

void PowerupManager::Moving(float deltaTime) {
    for (Pickup& pickup : powerupDatas) {
        pickup.Distance += Pickup::Speed * deltaTime;
        if (pickup.Distance > roadLength) pickup.Distance -= roadLength;
        if (pickup.Model) pickup.Model->Owner()->SetPosition({pickup.LaneData->PosX, 0, pickup.Distance});
    }
}

}  // namespace vx
