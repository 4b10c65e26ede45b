/// The race module of the nitro pickups, which are laid out from the race's seed and drift down their lanes.
#pragma once

#include <vector>

#include "race/IGameLogicModule.h"

namespace vx {

class PowerupModel;
class VehicleLogic;
struct ArenaData;
struct LaneData;
template <class T>
class Pool;

struct Pickup {
    /// In metres a second.
    static constexpr float Speed = 15;

    float Distance = 0;
    const vx::LaneData* LaneData = nullptr;
    /// Only near the player.
    Ref<PowerupModel> Model;
};

class PowerupManager final : public IGameLogicModule {
public:
    /// The pickups at the start. Every racer of a seed must meet the same, so the order of the draws is fixed.
    static std::vector<Pickup> InitDatas(const ArenaData& arena, int32_t seed, float roadLength);

    void Init(GameLogicData& data) override;
    void Update(float deltaTime) override;

    const std::vector<Pickup>& Pickups() const { return powerupDatas; }
    /// Null in a world without pickups.
    const Pool<PowerupModel>* Models() const { return models.Get(); }

private:
    void InitPowerupPool();
    void Spawner(float playerDistance);
    void Moving(float deltaTime);

    std::vector<Pickup> powerupDatas;
    Ref<Pool<PowerupModel>> models;
    Ref<VehicleLogic> playerVehicle;
    float roadLength = 0;
};

}  // namespace vx
