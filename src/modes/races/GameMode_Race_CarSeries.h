/// One mission of a car-series event, raced against bots. The race ends as soon as the mission is decided, and has no
/// results screen.
#pragma once

#include "modes/races/GameMode_Race.h"

namespace vx {

/// Parameters: the `VehicleType` of the event's car, and the player's row of the event's arena.
class GameMode_Race_CarSeries final : public GameMode_Race {
public:
    vx::GameModeType GameModeType() const override { return vx::GameModeType::CarSeries; }
    bool HasNearMissCombo() const override { return actualMission.MissionType == MissionType::ReachXNearMissCombo; }

private:
    void InitParams(const ParamList& parameters) override;
    Task<Ref<ServerResponse>> RunStartGameCommand() override;
    bool StartsFromOwnMenu() const override { return true; }
    int GetTrackLength() const override;
    void CreatePlaybackDatas() override;
    void SetGameLogicData() override;
    void PrepareAfterStartLevel() override { SetHUDMission(); }

    void OnUpdate(float deltaTime) override;
    void OnUpdateSeconds() override;
    void OnMissionChanged(MissionType type) override;
    void OnBraking() override;
    void OnOpponentFinished(int opponentIndex) override;

    void OnGameEnded() override;
    Task<Ref<ServerResponse>> RunEndGameCommand() override;
    Task<> ShowResults(Ref<ServerResponse> /*response*/, bool /*isCleared*/) override { return {}; }
    Task<> OnBackToMenu(Ref<ServerResponse> response) override;

    /// The same for everybody who drives this mission in this week.
    int32_t GetSeed() const;
    void SetHUDMission();
    void OnMissionEnd(bool completed);

    Ref<CarSeriesEventArenaSaveData> carSeriesEventArenaSaveData;
    MissionData actualMission;
    bool isMissionEnded = false;
};

}  // namespace vx
