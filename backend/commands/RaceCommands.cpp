/// The head-to-head race, from the search for opponents to the prizes.
#include "backend/commands/Command.h"
#include "backend/game/ClanLeague.h"
#include "backend/game/Clans.h"
#include "backend/game/Fuel.h"
#include "backend/game/League.h"
#include "backend/game/Missions.h"
#include "backend/game/Opponents.h"
#include "backend/game/RaceCheck.h"
#include "base/Log.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/ChestData.h"
#include "data/shared/RacePlaybackData.h"
#include "data/social/LeagueTierData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleStatData.h"

namespace vx::backend {
namespace {

using enum ServerError;

constexpr int64_t LongestRecordedRace = int64_t{15} * 60 * RaceInfoSaveData::TimeUnitsPerSecond;

/// What counts of the sixteen arguments of a race's end. The others tell the server what it knows better.
struct RaceReport {
    explicit RaceReport(const Arguments& args)
        : Arena(args.As<ArenaType>(1)),
          PlaceIndex(args.Int(2)),
          Playback(args.Text(3)),
          Time(args.Long(4)),
          Seed(args.Int(6)),
          Lane(args.Int(9)),
          Scores(args.Object<ServerMissionSaveDataList>(16)) {}

    float Seconds() const { return static_cast<float>(Time) / RaceInfoSaveData::TimeUnitsPerSecond; }

    ArenaType Arena;
    int32_t PlaceIndex;
    std::string Playback;
    int64_t Time;
    int32_t Seed;
    int32_t Lane;
    ServerMissionSaveDataList Scores;
};

const ArenaData& OpenArena(Player& player, ArenaType type) {
    const ArenaData& arena = Present(ArenaData::GetData(type), ArenaNotFound);
    Require(arena.IsTutorial() || ArenaSaveData(player.Id(), type).IsUnlockedAt(player.User.MaxTrophy), ArenaNotFound);
    return arena;
}

bool Admits(const ArenaData& arena, const VehicleData& vehicle) {
    return (ToInt(arena.VehicleTypeFilter) & 1 << (ToInt(vehicle.ClassType) - 1)) != 0;
}

void GetRaceInfos(Player& player, const Arguments& args) {
    for (const auto& opponent : FindOpponents(player, OpenArena(player, args.As<ArenaType>(1))))
        player.Out.Append(DbTables::LastRaceInfos, *opponent);
}

/// The last place's loss is taken now and returned at the end, so that quitting costs what losing does.
void StartGame(Player& player, const Arguments& args) {
    const ArenaData& arena = OpenArena(player, args.As<ArenaType>(1));
    RaceTicket& ticket = player.State.Race.emplace(RaceTicket{.Arena = arena.Type, .Vehicle = args.As<VehicleType>(2)});
    if (arena.IsTutorial()) return;

    VehicleSaveData vehicle = player.GetOwnedVehicle(ticket.Vehicle, StartGameFailedVehicleNotFound);
    Require(Admits(arena, *vehicle.GetVehicleData()), StartGameFailedVehicleNotFound);
    Fuel::UseOne(vehicle, player.Now());
    player.Save(vehicle);

    const Price fee = args.Flag(3) && arena.Type == ArenaType::Arena1 ? Price() : arena.EntryPrice;
    player.Charge(fee);
    ticket.ReturnableFee = Reward{.Currencies = fee.Currencies};
    ticket.Stake = std::min(arena.GetTrophiePrice().GetCurrencyAmount(CurrencyType::Trophies),
                            player.Balance(CurrencyType::Trophies));
    player.Give(CurrencyType::Trophies, -ticket.Stake);
}

void EndTutorialRace(Player& player) {
    if (std::exchange(player.State.HasTutorialReward, true)) return;
    ++player.User.PlayCount;
    player.Award(ServerRewardReason::IngameTutorialReward, GeneralData::GetData()->TutorialReward);
}

void CountRace(Player& player, const RaceReport& report, const Reward& prize) {
    UserSaveData& user = player.User;
    ++user.PlayCount;
    ++*std::array{&user.RacePos1, &user.RacePos2, &user.RacePos3, &user.RacePos4}.at(report.PlaceIndex);
    user.TotalEarn += prize.GetCurrency(CurrencyType::Soft);

    auto record = player.Get<ArenaSaveData>(report.Arena);
    record.Trophies = std::min(AddClamped(record.Trophies, prize.GetCurrency(CurrencyType::Trophies)),
                               record.GetArenaData()->MaxCollectableTrophyCount);
    ++record.PlayCount;
    record.LastPlayTime = player.Now();
    player.Save(record);
}

/// In the first empty play slot, waiting for the player to start its timer.
void PlaceChest(Player& player, ArenaType arena) {
    for (int slot = ToInt(ChestSlot::PlaySlot1); slot < ToInt(ChestSlot::PlaySlotMax); ++slot) {
        auto chest = player.Get<ChestSaveData>(static_cast<ChestSlot>(slot));
        if (chest.HasChest()) continue;
        chest.Type = GeneralData::GetData()->GetChestRewardCycle(player.User.RaceRewardCount);
        chest.ArenaType = arena;
        chest.Started = false;
        chest.OpenTime = {};
        ++player.User.RaceRewardCount;
        return player.Save(chest);
    }
}

void ScoreForClan(Player& player, const ArenaData& arena, bool hasWonTrophies) {
    const int64_t clanId = player.User.ClanId;
    if (clanId == 0) return;
    if (hasWonTrophies) {
        ClanLeague::AddScore(player.World, {.ClanId = clanId,
                                            .UserId = player.Id(),
                                            .Score = arena.ClanScorePerMatch,
                                            .Races = 1,
                                            .Date = player.Now()});
        player.Give(CurrencyType::Trophies,
                    ClanLeagueTierData::GetData(player.RewardContext().ClanLeagueTier)->ExtraTrophy);
    }
    Clans::SendSet(player, clanId);
}

ServerMissionSaveDataList MissionScores(ServerMissionSaveDataList scores, const RaceReport& report,
                                        const Reward& prize) {
    const auto add = [&](MissionType type, int amount) {
        if (amount > 0) scores.Items.push_back({type, static_cast<float>(amount)});
    };
    add(MissionType::RaceXTimes, 1);
    add(MissionType::WinXRace, report.PlaceIndex == 0 ? 1 : 0);
    add(MissionType::WinXCash, prize.GetCurrency(CurrencyType::Soft));
    add(MissionType::EarnXReputation, prize.GetCurrency(CurrencyType::Trophies));
    return scores;
}

/// A run that could not be raced against, on traffic of another seed or for longer than any opponent waits, is left
/// out; its prizes are paid all the same.
void KeepRecording(Player& player, const ArenaData& arena, const VehicleSaveData& vehicle, const RaceReport& report,
                   const PlaybackRecords& records) {
    if (std::ranges::count(arena.Seeds, report.Seed) == 0 || report.Time > LongestRecordedRace) return;
    RacePlaybackData playback;
    for (const auto& position : records.Positions) position.AppendTo(playback.positionData);
    for (const auto& rotation : records.Rotations) rotation.AppendTo(playback.rotationData);
    for (const auto& nitro : records.NitroStates) nitro.AppendTo(playback.nitroData);
    player.World.Runs.Add({.Arena = arena.Type,
                           .Seed = report.Seed,
                           .Lane = report.Lane,
                           .Vehicle = vehicle.Type,
                           .Time = report.Time,
                           .UserId = player.Id(),
                           .Items1 = vehicle.Items1,
                           .Items2 = vehicle.Items2,
                           .Trophies = player.Balance(CurrencyType::Trophies),
                           .Date = player.Now()},
                          RacePlaybackData::ToJSON(playback));
}

/// A result that the race could not have produced earns nothing and is not kept.
void EndArenaRace(Player& player, const ArenaData& arena, const RaceTicket& ticket, const RaceReport& report) {
    const auto vehicle = player.Get<VehicleSaveData>(ticket.Vehicle);
    const VehicleStatData car = vehicle.GetStatData();
    const ClaimedRun run{.Arena = arena, .Car = car, .Lane = report.Lane, .Seconds = report.Seconds()};
    RunReading reading = ReadRun(run, report.Playback);
    if (!reading.Records)
        Log::Warning("Refused the end of a race in {} by {}: {}", arena.Type, player.Id(), reading.Refusal);
    const PlaybackRecords records = Present(std::move(reading.Records), InvalidEndGameParam);

    SeededRandom asOnResultsScreen(1);
    const ServerReward reward =
        Present(arena.GetReward(report.PlaceIndex, asOnResultsScreen, player.RewardContext()), InvalidEndGameParam);
    const Reward prize = reward.Reward.value_or(Reward{});

    player.Give(CurrencyType::Trophies, ticket.Stake);
    KeepRecording(player, arena, vehicle, report, records);
    player.Award(ServerRewardReason::ArenaReward, reward);
    CountRace(player, report, prize);
    PlaceChest(player, arena.Type);
    League::AddRace(player, prize.GetCurrency(CurrencyType::Soft));
    ScoreForClan(player, arena, prize.GetCurrency(CurrencyType::Trophies) > 0);
    const auto scores = Missions::KeepPossible(report.Scores, LimitsOf(run, records, report.PlaceIndex == 0));
    Missions::AddRace(player, arena.Type, *vehicle.GetVehicleData(), MissionScores(scores, report, prize));
}

/// A race whose content failed to load after its start gives back what the start took, and counts for nothing.
void HandBack(Player& player, RaceTicket& ticket) {
    player.Give(CurrencyType::Trophies, ticket.Stake);
    if (const auto fee = std::exchange(ticket.ReturnableFee, std::nullopt)) player.Give(*fee);
    auto vehicle = player.Get<VehicleSaveData>(ticket.Vehicle);
    Fuel::GiveBackOne(vehicle, player.Now());
    player.Save(vehicle);
}

void EndGame(Player& player, const Arguments& args) {
    const RaceReport report(args);
    const RaceTicket ticket = Present(player.State.Race, InvalidEndGameParam);
    Require(ticket.Arena == report.Arena && report.PlaceIndex >= 0 && report.PlaceIndex <= OpponentCount,
            InvalidEndGameParam);
    if (ticket.FinishTime) {
        // A client that missed the answer reports the race again under a new request id. It only lacks the rows.
        Require(ticket.FinishTime == report.Time, InvalidEndGameParam);
        return player.RequestCatchUp();
    }
    RaceTicket& started = *player.State.Race;
    started.FinishTime = report.Time;
    const ArenaData& arena = *ArenaData::GetData(ticket.Arena);
    if (report.Time == RaceInfoSaveData::NoTime) {
        if (!arena.IsTutorial()) HandBack(player, started);
    } else if (arena.IsTutorial()) {
        EndTutorialRace(player);
    } else {
        started.Place = report.PlaceIndex;
        EndArenaRace(player, arena, ticket, report);
    }
    player.SaveUser();
}

/// The results screen offers the fee back to the lower half of the field, in the first five arenas.
bool IsFeeBackOffered(ArenaType arena, int32_t placeIndex) {
    constexpr int Racers = OpponentCount + 1;
    constexpr int LastArenaThatOffers = 5;
    return placeIndex + 1 > Racers / 2 && ToInt(arena) <= LastArenaThatOffers;
}

void GiveArenaEnterPriceBack(Player& player, const Arguments& args) {
    auto& ticket = player.State.Race;
    Require(ticket && ticket->Arena == args.As<ArenaType>(1) && ticket->Place &&
                IsFeeBackOffered(ticket->Arena, *ticket->Place),
            ArenaNotFound);
    const Reward fee = Present(std::exchange(ticket->ReturnableFee, std::nullopt), ArenaNotFound);
    if (fee.GetRewardCount() > 0) player.Award(ServerRewardReason::ArenaEnterPriceBack, fee);
}

}  // namespace

std::vector<Command> RaceCommands() {
    using enum ServerCmd;
    return {{user_getRaceInfos, GetRaceInfos},
            {user_startGame, StartGame},
            {user_endGame, EndGame},
            {user_giveArenaEnterPriceBack, GiveArenaEnterPriceBack}};
}

}  // namespace vx::backend
