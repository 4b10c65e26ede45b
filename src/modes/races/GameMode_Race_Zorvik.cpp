/*
 * Carries a race against recorded runs from the server's start command to the results panel.
 * InitParams has to run first, because the commands read the arena and the vehicle that it stores.
 * The start command downloads the opponents' recordings, and CreatePlaybackDatas then puts those
 * opponents into slots, whose trophies DescribeRun reports at the end. The user can be logged out
 * during a wait, so several steps check the login again before they go on.
 */
#include "modes/races/GameMode_Race_Zorvik.h"

#include "base/Scheduler.h"
#include "engine/render/Texture.h"
#include "modes/hud/UIIngameHUD.h"
#include "modes/races/PlaybackDownload.h"
#include "modes/results/UIIngameResults.h"
#include "player/RateNowManager.h"
#include "server/ServerManager.h"
#include "services/analytics/LTVEventManager.h"
#include "services/analytics/Service.h"
#include "ui/UIController.h"

namespace vx {
namespace {

// Counts the first send too: a run that times out each time is sent three times, and the last
// timeout is then the answer.
constexpr int MostEndGameSends = 3;
constexpr auto ResultsPollInterval = 33ms;

// Null for an arena without such a flag; the caller must test for it.
const DevicePreference<bool>* FindFirstWinFlag(ArenaType arena) {
    switch (arena) {
        case ArenaType::Arena2: return &LocalUserData::IsArena2FirstWin;
        case ArenaType::Arena3: return &LocalUserData::IsArena3FirstWin;
        case ArenaType::Arena4: return &LocalUserData::IsArena4FirstWin;
        default: return nullptr;
    }
}

}  // namespace

// The range is tested on the float, before the cast, because casting a float that does not fit
// into the integer is undefined. A negative time, one that is too long and NaN all fail the test
// and give NoTime. The fraction goes first, so a time just under zero, less than one unit, still
// counts as 0.
int64_t GameMode_Race_Zorvik::ToServerTime(float seconds) {
    const float units = std::trunc(seconds * RaceInfoSaveData::TimeUnitsPerSecond);
    return units >= 0 && units < static_cast<float>(RaceInfoSaveData::NoTime) ? static_cast<int64_t>(units)
                                                                              : RaceInfoSaveData::NoTime;
}

void GameMode_Race_Zorvik::InitParams(const ParamList& parameters) {
    arenaData = parameters.Get<const ArenaData*>(0);
    if (!arenaData) throw std::invalid_argument("A race cannot start without an arena");
    isVideoStart = parameters.Get<bool>(1);
    // Held from here on, so that the start and the end name the same vehicle without asking for
    // the selection again.
    vehicleSaveData = me->GetSelectedVehicle();
}

Task<Ref<ServerResponse>> GameMode_Race_Zorvik::RunStartGameCommand() {
    // Read before the command is sent, so it holds the count from before the server's answer.
    userLastTrophies = GetTrophies();
    const Ref<ServerResponse> response = co_await ServerManager::Instance()->RunCommand(
        ServerCmd::user_startGame, {arenaData->Type, vehicleSaveData->Type, isVideoStart});
    if (!CheckIfLoggedIn()) co_return response;
    for (const auto& opponent : me->GetLastRaceInfos()) {
        // The old recording goes first, so an opponent without data, or whose download fails, is
        // left with none. The downloads run one after another, and their time limits add up: three
        // that take the full 5 seconds hold the start for 15.
        opponent->RacePlaybackData.reset();
        if (opponent->Data) opponent->RacePlaybackData = co_await DownloadRacePlaybackData(*opponent->Data);
    }
    const std::string arenaName(ToString(arenaData->Type));
    Service::Instance()->SendEvent_StartRace(arenaName, std::string(ToString(vehicleSaveData->Type)));
    LTVEventManager::Instance()->SendNonRepeatableEvent("PlayInArena_" + arenaName);
    co_return response;
}

Task<bool> GameMode_Race_Zorvik::HandBackStart() {
    // Places are sent counting from 0, so the number of opponents is the last place: against three
    // of them it is 3, the fourth.
    const auto lastPlace = static_cast<int32_t>(me->GetLastRaceInfos().size());
    // The values stand in the same order as in DescribeRun, so a change to the command has to be
    // made in both. The time of -1 becomes NoTime.
    const auto response = co_await ServerManager::Instance()->RunCommand(
        ServerCmd::user_endGame,
        {arenaData->Type, lastPlace, "", ToServerTime(-1), vehicleSaveData->Type, 0, me->GetLeagueSaveData()->PlayCount,
         GetTrophies(), 0, vehicleSaveData->Items1, vehicleSaveData->Items2, vehicleSaveData->GetRank(), 0, 0, 0,
         ServerMissionSaveDataList{}});
    co_return !response->HasError();
}

void GameMode_Race_Zorvik::CreatePlaybackDatas() {
    for (const auto& opponent : me->GetLastRaceInfos()) {
        GameLogicData->PlaybackDatas.push_back({opponent});
        // Each opponent overwrites the seed, so the last one's stays. Without opponents it is left
        // as it was.
        GameLogicData->RandomSeed = opponent->Seed;
    }
}

Task<Ref<ServerResponse>> GameMode_Race_Zorvik::RunEndGameCommand() {
    LocalUserData::ResetLeaderboard();
    LocalUserData::ResetClanLeaderboard();
    LocalUserData::ResetUserInfos();
    const VehicleResult* mine = ingameResult->GetVehicleResult(me->Id());
    if (!mine) throw std::logic_error("The race has no result for the player");
    // A copy, because the pointer leads into the results' vector and several waits follow before
    // the last use.
    const VehicleResult result = *mine;
    // Read once, so that a repeated send reports the same trophies as the first.
    const int32_t trophies = GetTrophies();

    co_await SaveCameraMode();
    // Starting as a timeout lets the loop begin. It is also what the caller gets if the user is
    // logged out before the first send.
    auto response = MakeRef<ServerResponse>(ServerResponse{.error = ServerError::Timeout});
    // A timeout alone is sent again; success or another error ends the loop.
    for (int sends = 0; sends < MostEndGameSends && response->error == ServerError::Timeout; ++sends) {
        if (!CheckIfLoggedIn()) break;
        const CmdParams run = DescribeRun(result, trophies);
        response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_endGame, run);
    }
    if (result.Rank == 1 && CheckIfLoggedIn()) NoteFirstWin();
    co_return response;
}

Task<> GameMode_Race_Zorvik::SaveCameraMode() {
    // An unchanged mode costs no command.
    if (GameLogicData->CameraMode == SaveData->StarterCameraMode) co_return;
    me->UserSaveData->SetCameraMode(GameLogicData->CameraMode);
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_setUserSettings, {me->UserSaveData->GetSettings()});
}

CmdParams GameMode_Race_Zorvik::DescribeRun(const VehicleResult& result, int32_t trophies) const {
    const RaceInfoSaveData& run = *result.SaveData;
    const auto trophiesOfOpponent = [&slots = GameLogicData->PlaybackDatas](size_t index) {
        // An empty slot reports 0, so against two opponents the third number is 0.
        return index < slots.size() ? slots[index].SaveData->Trophies : 0;
    };
    return {arenaData->Type,
            result.Rank - 1,
            run.Data,
            ToServerTime(run.Time),
            run.VehicleType,
            run.Seed,
            me->GetLeagueSaveData()->PlayCount,
            trophies,
            run.LaneIndex,
            run.VehicleItems1,
            run.VehicleItems2,
            vehicleSaveData->GetRank(),
            trophiesOfOpponent(0),
            trophiesOfOpponent(1),
            trophiesOfOpponent(2),
            SaveData->MissionSaveDataList};
}

/// A good moment to ask for a rating.
void GameMode_Race_Zorvik::NoteFirstWin() const {
    const auto* hasWon = FindFirstWinFlag(arenaData->Type);
    // Once set, the flag keeps later wins in this arena from counting as a first one.
    if (!hasWon || hasWon->Get()) return;
    RateNowManager::Instance()->HasPositiveEvent = true;
    hasWon->Set(true);
}

Task<> GameMode_Race_Zorvik::ShowResults(Ref<ServerResponse> response, bool /*isCleared*/) {
    if (arenaData->IsTutorial()) co_return;
    // Comes before the screenshot, so that the HUD is not in the background picture.
    Hud->FakeHide();
    const Ref<Texture> background = co_await UIIngameResults::TakeScreenshotForBackground();
    if (!CheckIfLoggedIn()) co_return;
    // Must wait until the screenshot is taken, since that needs the race still drawn.
    StopDrawingRace();

    // Set before the panel opens, because the panel fills its rows from this shared object as it
    // is built.
    ingameResult->IsRewarded = !response->HasError();
    const auto ui = UIController::Instance();
    ui->ShowPanel<UIIngameResults>({arenaData, ingameResult, background});
    // The loop below also ends when the panel is destroyed; otherwise the mode would wait for a
    // flag that nobody can set any more.
    const auto results = ui->GetPanel<UIIngameResults>();
    while (results.IsAlive() && !results->IsContinueable) co_await Delay(ResultsPollInterval);
}

}  // namespace vx
