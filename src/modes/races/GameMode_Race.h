/// What all race modes share: the record that the race is made from, the presentation of the racers, the feeding of
/// the HUD and the scoring of missions.
#pragma once

#include "data/arenas/ArenaData.h"
#include "data/arenas/RaceStart.h"
#include "modes/GameMode.h"
#include "modes/results/IngameResult.h"
#include "race/GameState.h"
#include "race/traffic/CarType.h"
#include "race/vehicles/HUDCarInfo.h"

namespace vx {

class GameMode_Race : public GameMode {
public:
    static constexpr int OPPONENT_SHOW_TIME_MILLISEC = 1700;
    /// In seconds.
    static constexpr float NEARMISS_COMBO_DURATION = 4;

    IntroType GetIntroType() const override { return IntroType::focusOnCar; }
    int GetIntroCountdownTime() const override { return opponentCount + RaceStart::CountdownBeyondOpponents; }
    bool HasNearMissCombo() const override { return false; }
    void OnNearMiss(Vec3 position, bool perfect) final;
    void OnNitroPickup() final;

protected:
    void CreateGameData() override;
    /// Fills the opponents and the seed of `GameLogicData`.
    virtual void CreatePlaybackDatas() = 0;
    /// In metres.
    virtual int GetTrackLength() const { return arenaData->TrackLenth; }
    virtual bool IsTutorial() const { return false; }
    void EventSubscriptionOn() final;
    void EventSubscriptionOff() final;

    virtual void OnGameStateChanged(GameState state);
    void OnUpdate(float deltaTime) override;
    virtual void OnBraking() { brakeUsed = true; }
    virtual void OnOpponentFinished(int /*opponentIndex*/) {}

    void OnGameEnded() override;
    void CreateIngameResult() final;
    void ShowHUDFinished() final;
    Task<> OnBackToMenu(Ref<ServerResponse> response) override;

    int32_t GetTrophies() const { return me->GetCurrency(CurrencyType::Trophies)->Amount; }
    /// The player, then the opponents in their order.
    std::vector<Ref<UserData>> GetRacers() const;

    const ArenaData* arenaData = nullptr;
    Ref<VehicleSaveData> vehicleSaveData;
    Ref<IngameResult> ingameResult;
    /// Before the start command took the stake.
    int32_t userLastTrophies = 0;
    /// The race was ended short of the line.
    bool isCutShort = false;

private:
    Task<> PresentRacers();
    void OnPositionChanged(const std::vector<HUDCarInfo>& infos);
    void OnOvertakeTraffic(CarType type);
    void OnActivateNitro() { Score(MissionType::ActivateNitroXTimes, 1); }
    void OnCrash() { surviveTime = 0; }

    void UpdateCountdown();
    void UpdateGauges(float deltaTime);
    void CheckPolePosition();
    void UpdateNearMissCombo();
    void Score(MissionType type, float value);

    int opponentCount = 0;
    bool isCountDown = false;
    int lastCountdownTime = -1;
    bool brakeUsed = false;
    float surviveTime = 0;
    int nearMissCount = 0;
    double lastNearMissTime = 0;
    bool isTakePolePositionMissionChecked = false;
    /// The scores are those that the server is sent.
    bool areScoresFinal = false;
};

}  // namespace vx
