/*
 * Drives a simulated player through a career by sending the commands of a game client to a local
 * server and merging every answer into the player's data, from which the next decisions are read.
 * Each round tends the chests, spends keys, upgrades a car, picks an arena, races in it and then
 * moves the virtual clock. The server hands out the opponents, whose recordings are fetched before
 * the race starts, and it is told the result afterwards. What happened is tallied for each arena
 * and for the latest race.
 */
#include "tools/career/play/Career.h"

#include "base/Clock.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/ChestData.h"
#include "data/economy/IAPData.h"
#include "data/missions/ServerMissionSaveData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "race/autopilot/StandaloneRace.h"

namespace vx::career {
namespace {

using namespace std::chrono_literals;
using enum ServerCmd;

// At three minutes each, a day's races take about an hour of virtual time; the rest of the day is
// then skipped.
constexpr int RacesPerDay = 20;
constexpr auto TimePerRace = 3min;
// The most that a race's skill strays to either side. A fair driver at 0.5 races between 0.35 and
// 0.65, and a newcomer at 0.1 between 0 and 0.25, as anything below zero is raised to zero.
constexpr float SkillSpread = 0.15f;
/// So many entry fees are never spent on upgrades.
constexpr int FeesInReserve = 3;

// Relies on the key currencies standing next to each other in the enum, from bronze to gold.
bool IsKey(const CurrencyReward& cost) {
    return cost.Type >= CurrencyType::CarKeyBronze && cost.Type <= CurrencyType::CarKeyGold;
}

}  // namespace

Career::Career(const Path& dataFolder, int32_t seed, float skill)
    : server(dataFolder), random(seed), skill(skill), start(Clock::UtcNow()) {
    wire.Connect(server.Address(), server.CertificateFile());
    // The answer to the login fills the player's data, so it has to come before the first arena is
    // noted.
    me->UpdateChanges(wire.LogIn());
    NoteHighestArena();
}

// Whole days since the start, counted from 1: after 23 hours it is still day 1, and after 25 hours
// day 2.
int Career::Day() const {
    return 1 + static_cast<int>((Clock::UtcNow() - start).Ticks() / TimeSpan(24h).Ticks());
}

int Career::CarsOwned() const {
    return static_cast<int>(
        std::ranges::count_if(me->Vehicles.Values(), [](const auto& car) { return car->IsOwned(); }));
}

ArenaType Career::HighestArena() const {
    return me->GetHighestArenaData()->Type;
}

void Career::PlayRace() {
    OpenChests(false);
    SpendKeys();
    const bool isStaying = stayIn != ArenaType::None && stayIn <= HighestArena();
    // Upgrades come before the choice of arena, as they spend the coins on which that choice
    // depends. The car is picked again afterwards, since a short purse may lead to a lower arena
    // that admits other classes.
    Upgrade(*BestCar(isStaying ? *ArenaData::GetData(stayIn) : *me->GetHighestArenaData()));

    const ArenaData& arena = ChooseArena();
    const auto car = BestCar(arena);
    if (!car->HasFuel(Clock::UtcNow())) {
        Do(user_vehicleStartRefill, {car->Type});
        // The refill's answer has updated `NextFuelTime` by now; the clock goes one second past
        // it.
        Clock::Skip(car->NextFuelTime - Clock::UtcNow() + 1s);
    }
    Race(arena, *car);
    NoteHighestArena();
    const bool isBreak = races % RacesPerDay == 0;
    OpenChests(isBreak);
    Clock::Skip(TimePerRace);
    // `Day()` times 24 hours after the start is when the next day begins. One hour into day 1,
    // this skips the other 23.
    if (isBreak) Clock::Skip(start + Day() * 24h - Clock::UtcNow());
}

void Career::Do(ServerCmd cmd, const CmdParams& arguments) {
    me->UpdateChanges(wire.Do(cmd, arguments));
}

// `try_emplace` leaves an existing record alone, so the figures stay those of the moment when the
// arena was first seen as the highest.
void Career::NoteHighestArena() {
    records.try_emplace(
        HighestArena(),
        ArenaRecord{.RacesBefore = races, .Day = Day(), .Cars = CarsOwned(), .Coins = Held(CurrencyType::Soft)});
}

void Career::OpenChests(bool isLeaving) {
    const DateTime now = Clock::UtcNow();
    for (const auto& chest : me->Chests.Values())
        if (chest->IsStartableSlot() && chest->IsReadyToOpen(now)) {
            Do(user_collectChest, {chest->Slot, chest->Type, chest->ArenaType, 0});
            ++chestsOpened;
        }

    // With a paid battle pass two chests may unlock side by side, otherwise one.
    const auto atOnce = me->GetBattlePassSaveData(BattlePassData::GetActualSeed(now))->IsPaid ? 2 : 1;
    const auto unlocking = [&] {
        return std::ranges::count_if(me->Chests.Values(), [&](const auto& chest) {
            return chest->IsStartableSlot() && chest->IsOpeningInProgress(now);
        });
    };
    while (unlocking() < atOnce) {
        auto waiting = me->Chests.Values();
        std::erase_if(waiting, [](const auto& chest) {
            return !chest->IsStartableSlot() || !chest->HasChest() || chest->Started;
        });
        if (waiting.empty()) return;
        const auto time = [](const auto& chest) { return chest->GetChestData()->OpeningTimeInSec; };
        const auto& next = isLeaving ? std::ranges::max(waiting, {}, time) : std::ranges::min(waiting, {}, time);
        // The command that collects a ready chest also starts a waiting one. Its answer marks the
        // chest as started, which moves it from the waiting to the unlocking and so brings the
        // loop to its end.
        Do(user_collectChest, {next->Slot, next->Type, next->ArenaType, 0});
    }
}

void Career::SpendKeys() {
    for (const IAPData* offer : IAPData::GetDatas()) {
        const auto& costs = offer->Price.Currencies;
        // Takes offers whose whole price is one kind of key. Each offer is bought once at most in
        // a call; keys left over for a second purchase wait until the next race.
        if (costs.size() == 1 && IsKey(costs[0]) && Held(costs[0].Type) >= costs[0].Amount)
            Do(user_buyIAP, {offer->Type, ""});
    }
}

/// By the power that the car's present rank allows.
Ref<VehicleSaveData> Career::BestCar(const ArenaData& arena) const {
    auto cars = me->Vehicles.Values();
    std::erase_if(cars, [&](const auto& car) {
        // The filter has one bit for each class, counted from `Class_C`: that class tests bit 0,
        // and one two places above it bit 2, which is 4.
        const int classBit = 1 << (ToInt(car->GetVehicleData()->ClassType) - ToInt(VehicleClassType::Class_C));
        return !car->IsOwned() || (ToInt(arena.VehicleTypeFilter) & classBit) == 0;
    });
    if (cars.empty()) throw std::runtime_error(fmt::format("No car of the player's may enter {}", arena.Type));
    return std::ranges::max(cars, {}, [](const auto& car) {
        return car->GetVehicleData()->GetVehicleStatValue(StatType::POWER, car->GetRankLimit());
    });
}

/// Raises the four stats together. `car` follows the server's answers.
void Career::Upgrade(const VehicleSaveData& car) {
    constexpr std::array stats{StatType::POWER, StatType::HANDLING, StatType::REACTION, StatType::NITRO};
    // Ranks are bought before stats, since the rank sets how far the stats may rise. This does not
    // heed the reserve.
    while (car.IsUpgradeable() &&
           Held(CurrencyType::Soft) >= car.GetVehicleLevelData()->Price.GetCurrencyAmount(CurrencyType::Soft))
        Do(user_rankUpVehicle, {car.Type, car.RankIdx});

    const int reserve = FeesInReserve * me->GetHighestArenaData()->GetEntryPriceAmount();
    while (!car.IsStatRankLimitReached(StatType::POWER)) {
        // Read once for all four stats, because `PowerLvlIdx` has already moved on after the first
        // of the four commands. The levels thus have to be equal at the start. With a fee of 100
        // and a price of 50, a round needs 300 + 4 * 50 = 500 coins.
        const int level = car.PowerLvlIdx;
        const Price* price = car.GetVehicleData()->GetVehicleClassData()->GetStatUpgradePrice(level);
        if (Held(CurrencyType::Soft) < reserve + std::ssize(stats) * price->GetCurrencyAmount(CurrencyType::Soft))
            return;
        for (StatType stat : stats) Do(user_upgradeVehicleStat, {car.Type, stat, level, false});
    }
}

const ArenaData& Career::ChooseArena() const {
    const ArenaData* choice = nullptr;
    const ArenaType highest = stayIn != ArenaType::None ? std::min(stayIn, HighestArena()) : HighestArena();
    // Each match replaces the one before, so the last affordable arena in sorted order wins. With
    // fees of 0, 50 and 200 and 120 coins, that is the second.
    for (const ArenaData* arena : ArenaData::GetSortedDatas())
        if (arena->Type <= highest && arena->GetEntryPriceAmount() <= Held(CurrencyType::Soft)) choice = arena;
    if (!choice) throw std::runtime_error("The player cannot pay for any race");
    return *choice;
}

void Career::Race(const ArenaData& arena, const VehicleSaveData& car) {
    // Cleared first, so that the opponents are those of this answer alone.
    me->LastRaceInfos.Clear();
    Do(user_getRaceInfos, {arena.Type, ""});
    RaceSetup setup{.Arena = arena.Type,
                    .HasScenery = false,
                    .Vehicle = car.Type,
                    .StatLevel = car.PowerLvlIdx,
                    .Opponents = me->LastRaceInfos.Values(),
                    .Skill = std::max(0.0f, skill + SkillSpread * static_cast<float>(2 * random.NextDouble() - 1))};
    // The race takes the seed of the first opponent's recording. Without any opponent `at` throws.
    setup.Seed = setup.Opponents.at(0)->Seed;
    for (const auto& opponent : setup.Opponents)
        if (opponent->Data)
            opponent->RacePlaybackData = RacePlaybackData::FromJSON(wire.Get("/" + *opponent->Data).Body);

    Do(user_startGame, {arena.Type, car.Type, false});
    const auto race = StandaloneRace::Create(setup);
    const VehicleResult& result = race->Run();
    const RaceInfoSaveData& run = *result.SaveData;
    const auto time = static_cast<int64_t>(run.Time * RaceInfoSaveData::TimeUnitsPerSecond);
    // The server counts places from zero, so the winner sends 0.
    Do(user_endGame, {arena.Type, result.Rank - 1, run.Data.value(), time, car.Type, setup.Seed, 0, 0, run.LaneIndex, 0,
                      0, 1, 0, 0, 0, ServerMissionSaveDataList()});

    ++races;
    ArenaRecord& record = records[arena.Type];
    ++record.Races;
    record.Wins += result.Rank == 1;
    // Last means behind every opponent: with three of them, rank 4.
    record.LastPlaces += result.Rank > std::ssize(setup.Opponents);
    record.Car = setup.Vehicle;
    record.StatLevel = setup.StatLevel;
    lastRace = {.Arena = arena.Type,
                .Car = setup.Vehicle,
                .StatLevel = setup.StatLevel,
                .Skill = *setup.Skill,
                .Time = run.Time,
                .OpponentTimes = {},
                .Rank = result.Rank};
    for (const auto& opponent : setup.Opponents) lastRace.OpponentTimes.push_back(opponent->Time);
}

}  // namespace vx::career
