/// The head-to-head race, from the search for opponents to the prizes.
#include "backend/commands/Command.h"
#include "backend/game/ClanLeague.h"
#include "backend/game/Clans.h"
#include "backend/game/CopiedRuns.h"
#include "backend/game/Fuel.h"
#include "backend/game/League.h"
#include "backend/game/Missions.h"
#include "backend/game/Opponents.h"
#include "backend/game/RaceCheck.h"
#include "base/Log.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/EntryFeeBack.h"
#include "data/arenas/RaceStart.h"
#include "data/arenas/WorldData.h"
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

/// The search is remembered, so that the race that follows is judged against the opponents that it handed out.
void GetRaceInfos(Player& player, const Arguments& args) {
    const ArenaData& arena = OpenArena(player, args.As<ArenaType>(1));
    RaceOffer offer{.Arena = arena.Type};
    for (const auto& opponent : FindOpponents(player, arena)) {
        player.Out.Append(DbTables::LastRaceInfos, *opponent);
        // The client races on the seed of its last opponent.
        offer.Seed = opponent->Seed;
        Rival& rival = offer.Rivals.emplace_back(Rival{.UserId = opponent->UserId, .Lane = opponent->LaneIndex});
        if (opponent->IsFakeUser) continue;
        rival.Seconds = opponent->Time;
        rival.Recording = opponent->Data.value_or("");
    }
    player.State.Offer = std::move(offer);
}

/// The last place's loss is taken now and returned at the end, so that quitting costs what losing does. A race is run
/// against the opponents of the search before it, once.
void StartGame(Player& player, const Arguments& args) {
    const ArenaData& arena = OpenArena(player, args.As<ArenaType>(1));
    std::optional<RaceOffer> offer = std::exchange(player.State.Offer, std::nullopt);
    RaceTicket& ticket = player.State.Race.emplace(
        RaceTicket{.Arena = arena.Type, .Vehicle = args.As<VehicleType>(2), .Start = player.Now()});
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
    Require(offer && offer->Arena == arena.Type, ArenaNotFound);
    ticket.Field = std::move(offer);
}

void EndTutorialRace(Player& player) {
    if (std::exchange(player.State.HasTutorialReward, true)) return;
    ++player.User.PlayCount;
    player.Award(ServerRewardReason::IngameTutorialReward, GeneralData::GetData()->TutorialReward);
}

void CountRace(Player& player, ArenaType arena, int32_t place, const Reward& prize) {
    UserSaveData& user = player.User;
    ++user.PlayCount;
    ++*std::array{&user.RacePos1, &user.RacePos2, &user.RacePos3, &user.RacePos4}.at(static_cast<size_t>(place));
    user.TotalEarn += prize.GetCurrency(CurrencyType::Soft);

    auto record = player.Get<ArenaSaveData>(arena);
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

ServerMissionSaveDataList MissionScores(ServerMissionSaveDataList scores, int32_t place, const Reward& prize) {
    const auto add = [&](MissionType type, int amount) {
        if (amount > 0) scores.Items.push_back({type, static_cast<float>(amount)});
    };
    add(MissionType::RaceXTimes, 1);
    add(MissionType::WinXRace, place == 0 ? 1 : 0);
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

/// The opponents of a ticket from an earlier server, which kept none: they could have finished anywhere.
std::vector<Rival> RivalsOf(const RaceTicket& ticket) {
    return ticket.Field ? ticket.Field->Rivals : std::vector<Rival>(OpponentCount);
}

/// The places, counted from 0, that a time takes against the rivals: behind each whose recording finished sooner,
/// ahead of each that finished later, and anywhere among the bots, whose times the client makes. The client ranks a
/// recording by its time, a tie to the player; times a hair apart may go either way.
struct Places {
    int32_t Best = 0;
    int32_t Worst = 0;
};

Places PlacesOf(const std::vector<Rival>& rivals, float seconds) {
    constexpr float Hair = 0.001f;
    Places places;
    for (const Rival& rival : rivals) {
        if (!rival.Seconds) {
            ++places.Worst;
        } else if (*rival.Seconds > 0 && *rival.Seconds < seconds - Hair) {
            ++places.Best;
            ++places.Worst;
        } else if (*rival.Seconds > 0 && *rival.Seconds <= seconds + Hair) {
            ++places.Worst;
        }
    }
    return places;
}

/// The player starts in a lane that no opponent takes, while one is left.
bool IsFree(const ArenaData& arena, const std::vector<Rival>& rivals, int32_t lane) {
    const auto lanes = std::ssize(arena.LanesDatas);
    if (lane < 0 || lane >= lanes) return false;
    const auto taken = [&](int32_t candidate) { return std::ranges::count(rivals, candidate, &Rival::Lane) > 0; };
    bool isAnyFree = false;
    for (int32_t candidate = 0; candidate < lanes; ++candidate) isAnyFree = isAnyFree || !taken(candidate);
    return !isAnyFree || !taken(lane);
}

/// How far the road reaches from its middle either way; everywhere, for a world that is not known.
float RoadEdgeOf(const ArenaData& arena) {
    const WorldData* world = WorldData::GetData(arena.WorldType);
    return world ? world->RoadWidth : std::numeric_limits<float>::infinity();
}

/// What a race's end earns, or which rule it fails.
struct Judgement {
    std::string FailedRule;  ///< Empty for a result that is paid.
    int32_t Place = 0;
    std::optional<PlaybackRecords> Records;
};

Judgement Refuse(std::string rule) {
    return {.FailedRule = std::move(rule)};
}

/// A result is paid only for a run that the race handed out could have made, and that no one drove before.
Judgement Judge(Player& player, const ArenaData& arena, const RaceTicket& ticket, const RaceReport& report) {
    const std::vector<Rival> rivals = RivalsOf(ticket);
    if (ticket.Field && report.Seed != ticket.Field->Seed)
        return Refuse(fmt::format("traffic of seed {}, where the race had {}", report.Seed, ticket.Field->Seed));
    if (ticket.Field && !IsFree(arena, rivals, report.Lane))
        return Refuse(fmt::format("a start in lane {}, which was not the player's", report.Lane));

    const auto vehicle = player.Get<VehicleSaveData>(ticket.Vehicle);
    const VehicleStatData car = vehicle.GetStatData();
    const ClaimedRun run{.Arena = arena, .Car = car, .Lane = report.Lane, .Seconds = report.Seconds()};
    RunReading reading = ReadRun(run, report.Playback);
    if (!reading.Records)
        return Refuse(
            fmt::format("a recording that the race cannot make in {:.2f} s: {}", run.Seconds, reading.Refusal));
    auto& records = reading.Records;

    const float trackLength = static_cast<float>(arena.TrackLenth);
    std::vector<std::string> handedOut;
    for (const Rival& rival : rivals)
        if (!rival.Recording.empty()) handedOut.push_back(rival.Recording);
    if (auto shape = ShapeOf(records->Positions, trackLength + 50)) {
        const ClaimedShape claimed{.Arena = arena.Type,
                                   .TrackLength = trackLength,
                                   .RoadEdge = RoadEdgeOf(arena),
                                   .Seed = report.Seed,
                                   .Lane = report.Lane,
                                   .OwnerId = player.Id(),
                                   .Shape = std::move(*shape)};
        if (const auto original = MostAlike(player.World.Runs, player.World.Shapes, claimed, handedOut)) {
            const Likeness& alike = original->Alike;
            if (alike.IsCopy())
                return Refuse(fmt::format("a copy of the recording {}: {} of {} telling stretches alike",
                                          original->Recording, alike.Alike, alike.Telling));
            Log::Info(
                "Account {} drove {} in {:.2f} s; the most alike recording, {}, is alike in {} of {} telling "
                "stretches, {} of them from the start{}",
                player.Id(), arena.Type, run.Seconds, original->Recording, alike.Alike, alike.Telling,
                alike.AlikeFromStart, alike.MayShareStart ? ", on the same traffic and lane" : "");
        }
    }

    const Places places = PlacesOf(rivals, run.Seconds);
    if (report.PlaceIndex < places.Best)
        return Refuse(fmt::format("place {} in {:.2f} s, behind {} rivals that finished sooner", report.PlaceIndex + 1,
                                  run.Seconds, places.Best));
    return {.Place = std::min(report.PlaceIndex, places.Worst), .Records = std::move(records)};
}

void EndArenaRace(Player& player, const ArenaData& arena, RaceTicket& ticket, const RaceReport& report,
                  const Judgement& judgement) {
    const auto vehicle = player.Get<VehicleSaveData>(ticket.Vehicle);
    const VehicleStatData car = vehicle.GetStatData();
    const ClaimedRun run{.Arena = arena, .Car = car, .Lane = report.Lane, .Seconds = report.Seconds()};
    const int32_t place = judgement.Place;
    ticket.Place = place;

    SeededRandom asOnResultsScreen(1);
    const ServerReward reward =
        Present(arena.GetReward(place, asOnResultsScreen, player.RewardContext()), InvalidEndGameParam);
    const Reward prize = reward.Reward.value_or(Reward{});

    player.Give(CurrencyType::Trophies, ticket.Stake);
    KeepRecording(player, arena, vehicle, report, *judgement.Records);
    player.Award(ServerRewardReason::ArenaReward, reward);
    CountRace(player, report.Arena, place, prize);
    PlaceChest(player, arena.Type);
    League::AddRace(player, prize.GetCurrency(CurrencyType::Soft));
    ScoreForClan(player, arena, prize.GetCurrency(CurrencyType::Trophies) > 0);
    const auto scores = Missions::KeepPossible(report.Scores, LimitsOf(run, *judgement.Records, place == 0));
    Missions::AddRace(player, arena.Type, *vehicle.GetVehicleData(), MissionScores(scores, place, prize));
}

/// A race whose content failed to load after its start gives back what the start took, and counts for nothing. It can
/// only be handed back before it could have been driven to its end: through its countdown, which lasts a second for
/// each opponent and some more, and down the track at the car's fastest.
std::string HandBack(Player& player, const ArenaData& arena, RaceTicket& ticket) {
    auto vehicle = player.Get<VehicleSaveData>(ticket.Vehicle);
    const auto countdown = static_cast<float>(std::ssize(RivalsOf(ticket)) + RaceStart::CountdownBeyondOpponents);
    const float shortest = countdown + FastestTime(arena, vehicle.GetStatData());
    if (ticket.Start) {
        const double since = (player.Now() - *ticket.Start).TotalSeconds();
        if (!(since < shortest))
            return fmt::format("handed back {:.1f} s after its start, when the race could have ended {:.1f} s after it",
                               since, shortest);
    }
    player.Give(CurrencyType::Trophies, ticket.Stake);
    if (const auto fee = std::exchange(ticket.ReturnableFee, std::nullopt)) player.Give(*fee);
    Fuel::GiveBackOne(vehicle, player.Now());
    player.Save(vehicle);
    return {};
}

/// A refused result ends its race as lost: the stake and the fee stay taken, and nothing is paid or kept.
void Lose(Player& player, RaceTicket& ticket, const std::string& rule) {
    ticket.IsRefused = true;
    Log::Warning("The end of the race of account {} in {} is refused, and the race lost: {}", player.Id(), ticket.Arena,
                 rule);
    player.KeptRefusal = {.Error = InvalidEndGameParam, .Why = "The result is refused: " + rule};
}

void EndGame(Player& player, const Arguments& args) {
    const RaceReport report(args);
    Require(player.State.Race.has_value(), InvalidEndGameParam);
    RaceTicket& ticket = *player.State.Race;
    if (ticket.FinishTime || ticket.IsRefused) {
        // A client that missed the answer reports the race again under a new request id. It only lacks the rows. Of a
        // refused race, nothing more is heard.
        Require(!ticket.IsRefused && ticket.FinishTime == report.Time && ticket.Arena == report.Arena,
                InvalidEndGameParam);
        return player.RequestCatchUp();
    }
    const ArenaData& arena = *ArenaData::GetData(ticket.Arena);
    if (arena.IsTutorial()) {
        Require(report.Arena == ticket.Arena, InvalidEndGameParam);
        ticket.FinishTime = report.Time;
        if (report.Time != RaceInfoSaveData::NoTime) EndTutorialRace(player);
        return player.SaveUser();
    }
    if (report.Time == RaceInfoSaveData::NoTime) {
        Require(report.Arena == ticket.Arena, InvalidEndGameParam);
        const std::string refusal = HandBack(player, arena, ticket);
        if (!refusal.empty()) return Lose(player, ticket, refusal);
        ticket.FinishTime = report.Time;
        return player.SaveUser();
    }
    // A report that is not of this race leaves it open.
    Require(report.Arena == ticket.Arena && report.PlaceIndex >= 0 && report.PlaceIndex <= std::ssize(RivalsOf(ticket)),
            InvalidEndGameParam);
    const Judgement judgement = Judge(player, arena, ticket, report);
    if (!judgement.FailedRule.empty()) return Lose(player, ticket, judgement.FailedRule);
    ticket.FinishTime = report.Time;
    EndArenaRace(player, arena, ticket, report, judgement);
    player.SaveUser();
}

/// As the results screen offers it, of the field that the race was started against.
void GiveArenaEnterPriceBack(Player& player, const Arguments& args) {
    auto& ticket = player.State.Race;
    Require(ticket && ticket->Arena == args.As<ArenaType>(1) && ticket->Place, ArenaNotFound);
    const int racers = static_cast<int>(RivalsOf(*ticket).size()) + 1;
    Require(EntryFeeBackOffer(ticket->Arena, *ticket->Place + 1, racers) != FeeBackOffer::Never, ArenaNotFound);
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
