/// The weekly car series: one car a class, and a row of missions in each arena.
#include "backend/commands/Command.h"
#include "backend/game/Fuel.h"
#include "backend/game/Missions.h"
#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"

namespace vx::backend {
namespace {

using enum ServerError;

// Completed missions in one arena that open the next one in the sorted list.
constexpr int MissionsToOpenNextArena = 5;

std::string ThisWeek(const Player& player) {
    return CarSeriesEventData::GetActualSeed(player.Now());
}

// The player matters only for the time: the car is picked from the week's seed and the class. An
// unknown class is refused before the pick.
const VehicleData& CarOfWeek(const Player& player, VehicleClassType vehicleClass) {
    Require(VehicleClassData::GetData(vehicleClass), CarSeriesNotFound);
    return Present(CarSeriesEventData::GetRandomVehicleByClass(ThisWeek(player), vehicleClass), CarSeriesNotFound);
}

CarSeriesEventSaveData JoinedEvent(Player& player, const std::string& week, VehicleClassType vehicleClass) {
    // `None` only fills the car's place in the request. Callers take the car from the row that
    // comes back, which `JoinCarSeries` wrote with the week's car.
    auto event = player.Get<CarSeriesEventSaveData>(week, vehicleClass, VehicleType::None);
    Require(event.IsJoined, CarSeriesNotFound);
    return event;
}

CarSeriesEventArenaSaveData ProgressIn(Player& player, const CarSeriesEventSaveData& event, ArenaType arena) {
    return player.Get<CarSeriesEventArenaSaveData>(event.Seed, event.VehicleClassType, arena);
}

bool IsOpen(Player& player, const CarSeriesEventSaveData& event, ArenaType type) {
    const auto& arenas = ArenaData::GetSortedDatas();
    const auto arena = std::ranges::find(arenas, type, &ArenaData::Type);
    // The trophies that count are those in `MaxTrophy`, not the present balance. An unknown arena
    // is closed, and this test must come first, because the lines below use the iterator.
    if (arena == arenas.end() || !ArenaSaveData(player.Id(), type).IsUnlockedAt(player.User.MaxTrophy)) return false;
    // The first arena has none before it, so the test for `begin` has to precede `arena[-1]`. For
    // the others, 4 missions done in the arena before keep it closed and 5 open it.
    return arena == arenas.begin() || ProgressIn(player, event, arena[-1]->Type).MissionIdx >= MissionsToOpenNextArena;
}

void JoinCarSeries(Player& player, const Arguments& args) {
    const VehicleData& car = CarOfWeek(player, args.As<VehicleClassType>(1));
    auto event = player.Get<CarSeriesEventSaveData>(ThisWeek(player), car.ClassType, car.Type);
    Require(!event.IsJoined, CarSeriesAlreadyParticipated);
    // Called only for its refusal: the car must be owned before the entry price is charged.
    player.GetOwnedVehicle(car.Type, VehicleNotFound);
    player.Charge(Present(event.GetEnterPrice(), CarSeriesNotFound));
    event.IsJoined = true;
    player.Save(event);
}

void StartCarSeriesGame(Player& player, const Arguments& args) {
    // The client names the week it shows, so a screen left open from an earlier week cannot start
    // a race in the new one.
    Require(args.Text(2) == ThisWeek(player), CarSeriesNotFound);
    const auto event = JoinedEvent(player, ThisWeek(player), args.As<VehicleClassType>(1));
    const auto arena = args.As<ArenaType>(3);
    Require(IsOpen(player, event, arena), ArenaNotFound);
    VehicleSaveData vehicle = player.GetOwnedVehicle(event.VehicleType, VehicleNotFound);
    Fuel::UseOne(vehicle, player.Now());
    player.Save(vehicle);
    // The ticket ties the end of the race to this start; `Apply` stores it with the account.
    // Starting again replaces it, and the fuel of the first start stays spent.
    player.State.SeriesRace = {event.VehicleClassType, arena, player.Now()};
}

void EndCarSeriesGame(Player& player, const Arguments& args) {
    // Taking the ticket out means that one start pays for one end. The week comes from the
    // ticket's start, so a race begun just before the week turns still counts for the week in
    // which it began.
    const SeriesTicket ticket = Present(std::exchange(player.State.SeriesRace, std::nullopt), InvalidEndGameParam);
    const auto event = JoinedEvent(player, CarSeriesEventData::GetActualSeed(ticket.Start), ticket.Class);
    Require(args.As<VehicleClassType>(1) == ticket.Class && args.As<VehicleType>(2) == event.VehicleType,
            CarSeriesWrongVehicle);
    Require(args.As<ArenaType>(3) == ticket.Arena, InvalidEndGameParam);

    auto progress = ProgressIn(player, event, ticket.Arena);
    const auto scores = Missions::KeepCredible(args.Object<ServerMissionSaveDataList>(4));
    const auto mission = progress.GetActualMission(ticket.Start);
    // There is no result when no mission is left or the scores lack its type. The race then adds
    // to `PlayCount` but earns nothing.
    const auto* result = mission ? scores.GetWeeklyMissionSaveData(mission->MissionType) : nullptr;
    if (result && mission->IsCompleted(result->Type, result->Score)) {
        // The reward is read before `MissionIdx` moves on, since it belongs to the mission just
        // completed.
        player.Award(ServerRewardReason::CarSeriesMissionReward,
                     progress.GetActualMissionReward(ticket.Start, player.RewardContext()).value());
        ++progress.MissionIdx;
    }
    ++progress.PlayCount;
    progress.LastPlayTime = player.Now();
    player.Save(progress);
}

void CollectCarSeriesArenaReward(Player& player, const Arguments& args) {
    const auto event = JoinedEvent(player, ThisWeek(player), args.As<VehicleClassType>(1));
    auto progress = ProgressIn(player, event, args.As<ArenaType>(2));
    // Needs every slot of the arena done, which is a separate limit from the one that opens the
    // next arena. `IsRewarded` lets it be collected once, and only for the current week's event.
    Require(progress.MissionIdx >= CarSeriesArenaData::SlotCount && !progress.IsRewarded, CarSeriesArenaNotCompleted);
    progress.IsRewarded = true;
    player.Save(progress);
    player.Award(ServerRewardReason::CarSeriesArenaReward, progress.GetActualArenaReward(*event.GetVehicleData()));
}

/// Sells the week's car to a player who lacks it.
void BuyVehicleBlueprint(Player& player, const Arguments& args) {
    const VehicleData& car = Present(VehicleData::GetData(args.As<VehicleType>(1)), VehicleNotFound);
    // Comparing addresses works because both sides refer to entries of the same vehicle table. The
    // car's own class picks the week's car to compare with, so any other car of that class is
    // refused.
    Require(&car == &CarOfWeek(player, car.ClassType) && !player.Get<VehicleSaveData>(car.Type).IsOwned(),
            ShopBuyFailed);
    player.Charge(car.GetVehicleClassData()->UnlockPrice);
    player.Award(ServerRewardReason::BuyVehicleBlueprint, Reward{.Vehicles = {{car.Type, 1}}});
}

}  // namespace

std::vector<Command> CarSeriesCommands() {
    using enum ServerCmd;
    return {{user_joinCarSeries, JoinCarSeries},
            {user_startCarSeriesGame, StartCarSeriesGame},
            {user_endCarSeriesGame, EndCarSeriesGame},
            {user_collectCarSeriesArenaReward, CollectCarSeriesArenaReward},
            {user_buyVehicleBlueprint, BuyVehicleBlueprint}};
}

}  // namespace vx::backend
