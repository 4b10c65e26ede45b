/// The race module that makes the racers, puts them on their lanes, steps their controllers and reports the standings.
#pragma once

#include <optional>

#include "base/Event.h"
#include "data/missions/MissionData.h"
#include "race/GameLogicData.h"
#include "race/IGameLogicModule.h"
#include "race/vehicles/HUDCarInfo.h"

namespace vx {

class OpponentController;
class PlayerVehicleController;
class SeededRandom;
class VehicleLogic;

class VehicleManager final : public IGameLogicModule {
public:
    void Init(GameLogicData& raceData) override;
    void OnGameStateChanged(GameState state) override;
    void Update(float deltaTime) override;
    void Destroy() override;

    /// Before `Init`. A catch-up mission parks the opponents down the road until the player comes near.
    void SetMissionData(MissionData mission) { missionData = std::move(mission); }
    /// Before `Init`: the player starts on this lane instead of a drawn one.
    void SetPlayerLane(int lane) { chosenLane = lane; }
    /// The opponents stop where they are.
    void HideCarsForTutorial() { isSimulationEnabled = false; }
    /// They go on, from that distance.
    void ShowCarsForTutorial(float distance);

    const Ref<VehicleLogic>& GetPlayerVehicle() const { return playerVehicle; }
    const Ref<PlayerVehicleController>& GetPlayerController() const { return playerController; }
    /// Both in the order of the race's opponent slots.
    const std::vector<Ref<VehicleLogic>>& GetOpponentVehicles() const { return opponentVehicles; }
    const std::vector<Ref<OpponentController>>& GetOpponentControllers() const { return opponentControllers; }
    /// The player, then the opponents in slot order.
    const std::vector<HUDCarInfo>& GetVehicleInfos() const { return vehicleHUDInfos; }
    /// Null before `Init`.
    const HUDCarInfo* GetMyVehcileInfo() const { return vehicleHUDInfos.empty() ? nullptr : &vehicleHUDInfos[0]; }

    /// Racer 0 is the player. An index past the opponents gives zero.
    float GetProgress(size_t idx) const;
    Vec3 GetWorldPosition(size_t idx) const;

    /// Raised with `GetVehicleInfos()` at the end of every step.
    Event<const std::vector<HUDCarInfo>&> PositionChanged;

private:
    void CreateVehicles(SeededRandom& setupRandom);
    Ref<VehicleLogic> CreateCar(const VehicleSaveData& row, bool isPlayer) const;
    void AddOpponent(const PlaybackData& slot, SeededRandom& setupRandom);
    void PositionVehicles(SeededRandom& setupRandom);
    void ParkOpponents();
    void UpdateMission(float playerZ);
    void RefreshVehicleInfos();
    const VehicleLogic* FindRacer(size_t idx) const;
    OpponentController* FindController(const VehicleLogic& car) const;
    void OnCrash(VehicleLogic& car, bool crash, Vec3 obstacle);
    void OnSlowDownCrash(VehicleLogic& car, bool crash);

    GameLogicData* data = nullptr;
    Ref<VehicleLogic> playerVehicle;
    Ref<PlayerVehicleController> playerController;
    std::vector<Ref<VehicleLogic>> opponentVehicles;
    std::vector<Ref<OpponentController>> opponentControllers;
    std::vector<HUDCarInfo> vehicleHUDInfos;
    std::optional<MissionData> missionData;
    std::optional<int> chosenLane;
    GameState gameState = GameState::Intro;
    bool isSimulationEnabled = true;
};

}  // namespace vx
