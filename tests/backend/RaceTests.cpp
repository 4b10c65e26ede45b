/// Opponents, stakes, fuel and what a race's end feeds.
#include <set>

#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/missions/MissionDifficultyData.h"
#include "data/shared/RacePlaybackData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "tests/backend/ServerTest.h"
#include "tests/support/bundles/TestBundles.h"

namespace vx::backend {
namespace {

using enum CurrencyType;
using enum ServerCmd;

constexpr VehicleType Car = Installation::Car;
constexpr ArenaType Arena = ArenaType::Arena1;

class Races : public ServerTest {
protected:
    /// Also checks what holds for any opponents.
    static std::vector<Ref<RaceInfoSaveData>> Search(Installation& player, ArenaType arena = Arena) {
        player.Me->LastRaceInfos.Clear();
        player.Do(user_getRaceInfos, {arena, ""});
        const auto opponents = player.Me->LastRaceInfos.Values();
        std::set<int64_t> seeds, lanes, ids{player.Id()};
        for (const auto& opponent : opponents) {
            seeds.insert(opponent->Seed);
            lanes.insert(opponent->LaneIndex);
            ids.insert(opponent->UserId);
            EXPECT_EQ(opponent->IsFakeUser, !opponent->Data);
            EXPECT_EQ(opponent->IsFakeUser, opponent->Time == 0);
            EXPECT_FALSE(player.Send(user_getGlobalUserInfo, {opponent->UserId, 0}).DatabaseChanges->UserInfo.empty());
        }
        EXPECT_EQ(std::tuple(seeds.size(), lanes.size(), ids.size()), std::tuple(1u, 3u, 4u));
        return opponents;
    }

    /// Of the baked opponents that a search hands out, the quickest first.
    static std::vector<float> Times(Installation& player, ArenaType arena = Arena) {
        std::vector<float> times;
        for (const auto& opponent : Search(player, arena)) {
            EXPECT_TRUE(RacePlaybackData::FromJSON(player.Wire.Get("/" + opponent->Data.value()).Body));
            times.push_back(opponent->Time);
        }
        std::ranges::sort(times);
        return times;
    }

    /// In the place that the time earns against the opponents of a new search.
    static void RaceIn(Installation& player, ArenaType arena, int seconds) {
        const auto time = static_cast<float>(seconds);
        const test::HandedOutRace race = player.Start(arena);
        player.Do(user_endGame, test::RaceReport(arena, test::EarnedPlace(race, time), Car, race, {}, time));
    }
};

TEST_F(Races, PlayersMeetEachOthersRecordingsButNeverTheirOwn) {
    Installation driver = Newcomer(), other = Newcomer();
    for (int race = 0; race < 8; ++race) driver.Race(Arena);
    for (const auto& opponent : Search(driver)) EXPECT_TRUE(opponent->IsFakeUser);

    auto recorded = Search(other);
    std::erase_if(recorded, [](const auto& opponent) { return opponent->IsFakeUser; });
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0]->UserId, driver.Id());
    EXPECT_FLOAT_EQ(recorded[0]->Time, 81);
    EXPECT_EQ(other.Wire.Get("/" + *recorded[0]->Data).Body, test::RecordedRun(Arena, 81, {}, recorded[0]->LaneIndex));
    EXPECT_LT(Database(DatabaseFile()).SelectNumber("SELECT count(*) FROM recordings"), 8);
}

/// The same commands on the same start meet the same opponents, however long the game took between them, as when it
/// loaded its content more slowly.
TEST_F(Races, OpponentsDoNotDependOnWhenTheSearchArrives) {
    const auto opponentsAfter = [&](TimeSpan loading) {
        server.reset();
        std::filesystem::remove_all(folder / "server");
        Clock::UseVirtual(test::TestDate);
        Restart();
        Installation player = Newcomer();
        player.Race(Arena);
        Clock::Skip(loading);
        std::vector<std::tuple<std::string, int32_t, int32_t, int32_t>> met;
        for (const auto& opponent : Search(player))
            met.emplace_back(opponent->UserName, opponent->Seed, opponent->LaneIndex, opponent->Trophies);
        return met;
    };
    const auto quick = opponentsAfter(TimeSpan());
    EXPECT_EQ(opponentsAfter(std::chrono::milliseconds(50)), quick);
    EXPECT_EQ(opponentsAfter(std::chrono::seconds(4)), quick);
}

TEST_F(Races, BakedRecordingsFollowThePlayersPace) {
    Files::SetContentFolder({});
    Restart();
    Installation player = Newcomer();
    const auto forNewcomer = Times(player);
    RaceIn(player, Arena, 40);
    EXPECT_LT(Times(player).back(), forNewcomer.front());
}

/// Runs of so many seconds, on the first seed, in the first `lanes` lanes.
void BakeRuns(const Path& bundle, const std::vector<std::pair<int, std::string>>& runs, int lanes = 4) {
    const int32_t seed = ArenaData::GetData(Arena)->Seeds.at(0);
    std::map<std::string, std::string> entries;
    std::vector<std::string> index;
    for (int lane = 0; lane < lanes; ++lane) {
        for (const auto& [seconds, playback] : runs) {
            const std::string path = fmt::format("runs/{}-{}.json", lane, seconds);
            entries[path] = playback;
            index.push_back(
                fmt::format(R"({{"Arena": 1, "Seed": {}, "Lane": {}, "Vehicle": 1, "Time": {}, "Path": "{}"}})", seed,
                            lane, seconds * RaceInfoSaveData::TimeUnitsPerSecond, path));
        }
    }
    entries["index/1.json"] = fmt::format(R"({{"Runs": [{}]}})", fmt::join(index, ", "));
    test::WriteZip(bundle, entries);
}

TEST_F(Races, OneCrashInTwoRunsDoesNotSetThePace) {
    BakeRuns(folder / "recordings.zip", {{72, test::RecordedRun(Arena, 72)}, {92, test::RecordedRun(Arena, 92)}}, 1);
    Restart();
    Installation player = Newcomer();
    RaceIn(player, Arena, 40);
    RaceIn(player, Arena, 90);
    // Halfway between the median of the two runs, 65 s, and the latest: 77.5 s, nearer the run of 72 s than that of 92
    // s.
    for (int search = 0; search < 3; ++search) {
        auto opponents = Search(player);
        std::erase_if(opponents, [](const auto& opponent) { return opponent->IsFakeUser; });
        for (const auto& opponent : opponents) EXPECT_EQ(opponent->Time, 72);
    }
}

TEST_F(Races, ANewcomerToAnArenaKeepsThePaceOfTheArenaBelow) {
    Files::SetContentFolder({});
    Restart();
    Installation quick = Newcomer(), slow = Newcomer();
    RaceIn(quick, Arena, 40);
    RaceIn(slow, Arena, 90);
    // Each search draws its seed and lanes afresh.
    const auto searches = [&](Installation& player) {
        Grant(player, {.Currencies = {{Trophies, 100}}});
        std::vector<float> times;
        for (int search = 0; search < 3; ++search)
            std::ranges::copy(Times(player, ArenaType::Arena2), std::back_inserter(times));
        return std::ranges::minmax(times);
    };
    EXPECT_LT(searches(quick).max, searches(slow).min);
}

/// On every lane, the runs nearest to a player of 60 s cannot be raced against: only the one of 75 s is offered.
TEST_F(Races, ARecordingThatIsDamagedOrEndsBeforeItsTimeIsNeverOffered) {
    BakeRuns(folder / "recordings.zip",
             {{60, "{"},
              {61, RacePlaybackData::ToJSON({.positionData = {1, 2, 3, 4}, .nitroData = {0, 0, 0, 0, 0}})},
              {62, test::RecordedRun(Arena, 30)},
              {75, test::RecordedRun(Arena, 75)}});
    Restart();

    Installation player = Newcomer();
    RaceIn(player, Arena, 60);
    for (int search = 0; search < 3; ++search) EXPECT_EQ(Times(player), std::vector<float>(3, 75));
}

TEST_F(Races, QuittingCostsWhatLosingDoes) {
    const ArenaData& arena = *ArenaData::GetData(Arena);
    const int loss = arena.GetLossTrophiesCount(), win = arena.GetWinTrophiesCount();
    constexpr int quit = 0;
    for (const auto [trophies, place, expected] :
         {std::array{20, quit, 20 + loss}, {20, 4, 20 + loss}, {20, 1, 20 + win}, {2, 4, 0}, {2, 1, 2 + win}}) {
        Installation player = Newcomer();
        Grant(player, {.Currencies = {{Trophies, trophies}}});
        const test::HandedOutRace race = player.Start(Arena);
        if (place != quit) player.Do(user_endGame, test::RaceReport(Arena, place, Car, race));
        EXPECT_EQ(player.Held(Trophies), expected) << trophies << " trophies, place " << place;
    }
}

TEST_F(Races, FuelIsUsedDuringARefillAndAfterIt) {
    Installation player = Newcomer();
    const VehicleData& car = *VehicleData::GetData(Car);
    const auto unit = std::chrono::minutes(car.GetVehicleClassData()->FuelRefillTimeMinutes);
    const auto start = [&] { player.Start(Arena, true); };
    const auto missing = [&] { return car.MaxFuel - player.Me->GetVehicle(Car)->GetFuel(Clock::UtcNow()); };

    start();
    start();
    Clock::Skip(unit);
    EXPECT_EQ(missing(), 2) << "no refill has been started";
    player.Do(user_vehicleStartRefill, {Car});
    Clock::Skip(unit / 2.0);
    player.Do(user_vehicleStartRefill, {Car});
    start();
    EXPECT_EQ(missing(), 3);
    Clock::Skip(unit / 2.0);
    EXPECT_EQ(missing(), 2);
    Clock::Skip(2 * unit);
    start();
    EXPECT_EQ(missing(), 1);
}

TEST_F(Races, ChestsFollowTheCycleWhileThereIsRoom) {
    Installation player = Newcomer();
    for (int race = 0; race < 5; ++race) player.Race(Arena, 3);
    EXPECT_EQ(player.User().RaceRewardCount, 4);
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(player.Me->GetChest(ChestSlot{slot})->Type, GeneralData::GetData()->GetChestRewardCycle(slot - 1));
}

TEST_F(Races, TheTutorialPaysOnce) {
    Installation player = Newcomer();
    player.Race(ArenaType::Tutorial);
    const int32_t coins = player.Held(Soft);
    player.Race(ArenaType::Tutorial);
    EXPECT_EQ(player.Held(Soft), coins);
}

TEST_F(Races, OnlyAPlaceThatWinsTrophiesScoresForTheClan) {
    Installation player = Veteran();
    const std::string month = ClanLeagueTierData::GetActualSeed(Clock::UtcNow());
    const auto entry = player.Me->GetClanLeagueSaveData(month);
    const auto activity =
        player.Me->GetClanLeagueActivitySaveData(entry->ClanId, player.Id(), entry->ActualTier, month);
    const auto scores = [&] { return std::pair<int64_t, int64_t>(entry->Score, activity->Score); };
    const auto [clanScore, ownScore] = scores();

    player.Race(Arena, 4);
    EXPECT_EQ(scores(), std::pair(clanScore, ownScore));
    const int32_t trophies = player.Held(Trophies);
    player.Race(Arena, 1);
    const ArenaData& arena = *ArenaData::GetData(Arena);
    EXPECT_EQ(scores(), std::pair(clanScore + arena.ClanScorePerMatch, ownScore + arena.ClanScorePerMatch));
    EXPECT_EQ(player.Held(Trophies), trophies + arena.GetWinTrophiesCount() + entry->GetLeagueTierData()->ExtraTrophy);
}

TEST_F(Races, TheServerCountsRacesAndWinningsItself) {
    test::LoadDataBase({{"balance/missions/dailymissions.json", "",
                         R"([{"Tasks": {"WinXRace": [2]}, "Rewards1": ["1 Hard"], "Rewards2": ["1 Hard"]},
        {"Tasks": {"NearMissXTrafficCars": [5]}, "Rewards1": ["1 Hard"], "Rewards2": ["1 Hard"], "NeedBattlePass": true},
        {"Tasks": {"RaceXTimes": [1]}, "Rewards1": ["1 Hard"], "Rewards2": ["1 Hard"], "IsReplaceMission": true}])"}});
    Installation player = Newcomer();
    const ServerMissionSaveDataList boast{{{MissionType::WinXRace, 99}, {MissionType::NearMissXTrafficCars, 3}}};
    player.Race(Arena, 1, boast);
    player.Race(Arena, 2, boast);

    const std::string today = DailyMissionData::GetActualSeed(Clock::UtcNow());
    for (const auto [index, score] : {std::pair{0, 1}, {1, 6}, {2, 0}})
        EXPECT_EQ(player.Me->GetDailyMissionSaveData(today, index)->Score, score) << index;
    EXPECT_EQ(player.Send(user_claimDailyMissionReward, {1}).error, ServerError::DailyMissionClaimFailed)
        << "it needs the pass";

    Clock::Skip(24h);
    player.LogIn();
    EXPECT_EQ(player.Me->DailyMissions.Count(), 0);
}

}  // namespace
}  // namespace vx::backend
