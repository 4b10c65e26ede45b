/// Samples of the race's panels, and the line that starts a race without going through the lobby.

#include "data/arenas/ArenaData.h"
#include "modes/GameModeManager.h"
#include "modes/results/IngameResult.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tools/drive/game/Samples.h"
#include "ui/UIController.h"

namespace vx::drive {
namespace {

/// `race ARENA`: finds opponents and starts, as the opponent search does.
const RegisterLine raceLine("race", [](Driver& driver, Words& words) {
    // The number is cut to a whole one, so 1.7 means arena 1. An arena without data ends the line
    // before anything is changed.
    const ArenaData* arena = ArenaData::GetData(static_cast<ArenaType>(words.Number()));
    if (!arena) throw std::invalid_argument("there is no such arena");
    const auto me = UserManager::Me();
    // Emptied first, so that the opponents read below can come only from this search.
    me->LastRaceInfos.Clear();
    const auto search = Await(driver, ServerManager::Instance()->RunCommand(ServerCmd::user_getRaceInfos,
                                                                            {arena->Type, me->UserSaveData->Name}));
    if (search->HasError()) throw std::runtime_error("the server finds no opponents in that arena");
    std::vector<Ref<VehicleSaveData>> cars;
    for (const auto& opponent : me->GetLastRaceInfos()) cars.push_back(opponent->GetVehicleSaveData());
    // The opponents' cars may need assets that are not on the device yet, so the race starts only
    // after the download.
    Await(driver, me->DownloadNeededAssets(false, cars));
    GameModeManager::StartZorvikGameMode(arena, false);
});

/// Without the name tags, which pass over the other texts as the cars move.
ParamList Racing(Driver& driver) {
    UserManager::Me()->UserSaveData->SetIsTagEnabled(false);
    // Each line needs the one before it, and the first to fail throws out of the sample. The race
    // opens the HUD itself, so no parameters are returned.
    for (const char* line : {"race 1", "wait UIIngameHUD/goRaceStarted", "run 1"}) driver.RunLine(line);
    return {};
}

// Stops at the countdown, with the same start as `Racing` but no further wait. `Show` still runs
// its second of entrance after it.
ParamList Intro(Driver& driver) {
    for (const char* line : {"race 1", "wait UIIngameHUD/goRaceCountdown"}) driver.RunLine(line);
    return {};
}

/// Three bots, and the player in the given place.
Ref<IngameResult> MakeResult(int rank) {
    const auto me = UserManager::Me();
    const auto car = me->GetSelectedVehicle();
    // The player's entry is built by hand from the profile and the selected car, as no race has
    // been driven.
    const auto run = MakeRef<RaceInfoSaveData>();
    run->UserId = me->Id();
    run->UserName = me->UserSaveData->Name;
    run->VehicleType = car->Type;
    run->VehicleItems1 = car->Items1;
    run->Time = 65.25f;

    // A fixed seed gives the same bots in each run, whatever `--seed` says.
    SeededRandom random(1);
    auto racers = RaceInfoSaveData::GetRandomBots(random, 3);
    // The rank must lie between 1 and 4: rank 1 puts the player before the three bots, rank 4
    // after them, and any other would point outside the list.
    racers.insert(racers.begin() + rank - 1, run);
    auto result = MakeRef<IngameResult>(IngameResult{.HasFreeChestSlot = rank == 1});
    // The place is taken from the size before the entry is added, so the racers get 1 to 4 in
    // their order.
    for (const auto& racer : racers)
        result->Results.push_back({racer, true, static_cast<int>(result->Results.size()) + 1});
    return result;
}

// Opens the panel itself because it has to wait for the close button, which marks the end of the
// results' animation for the sample. The reward flag is set before the panel sees the result.
ParamList Results(Driver& driver, int rank, bool isRewarded) {
    const auto result = MakeResult(rank);
    result->IsRewarded = isRewarded;
    UIController::Instance()->ShowPanel<UIIngameResults>({ArenaData::GetData(ArenaType::Arena6), result});
    driver.RunLine("wait UIIngameResults/btnClose");
    return {};
}

// Waits until the other panels are closed, then leaves it to `Show` to open this one with the
// player in first place.
ParamList Winner(Driver& driver) {
    Await(driver, UIController::Instance()->CloseAllPanel());
    return {MakeResult(1)};
}

// The refused state differs from the others in its reward flag as well as in the rank.
const RegisterSample samples[] = {
    {"UIIngameHUD", &Racing},
    {"UIIngameHUD intro", &Intro},
    {"UIIngameResults", [](Driver& driver) { return Results(driver, 1, true); }},
    {"UIIngameResults last", [](Driver& driver) { return Results(driver, 4, true); }},
    {"UIIngameResults refused", [](Driver& driver) { return Results(driver, 2, false); }},
    {"UIIngameResultsWinner", &Winner},
};

}  // namespace
}  // namespace vx::drive
