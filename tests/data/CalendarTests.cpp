/// What follows from the date: missions, car series, offers, the sale and the battle pass.

#include "data/load/AllRecords.h"
#include "data/missions/ServerMissionSaveData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/data/TestData.h"

namespace vx {

namespace {

// At one in the afternoon, so that a seed which forgot to cut off the time of day would show.
const DateTime Wednesday(2026, 12, 16, 13);

// Puts a mission on one line as type, target, soft currency of the first reward, then arena and
// class. Reward1 is followed without a test, so the mission must have one.
std::string Describe(const MissionData& mission) {
    return fmt::format("{} {} {} {}/{}", mission.MissionType, mission.TargetValue,
                       mission.Reward1->Reward.GetCurrency(CurrencyType::Soft), mission.ArenaId,
                       mission.VehicleClassType);
}

// Members without their braces, so that each test can put them into an object of its own. The
// pinned missions are drawn from these targets and rewards, so adding one can change them.
const std::string MissionSlot =
    R"("Tasks": {"WinXRace": [1, 2], "RaceXTimes": [3, 4], "WinXCash": [5, 6], "EarnXReputation": [7]},
                                   "Rewards1": ["1 Soft", "2 Soft", "3 Soft"], "Rewards2": ["1 Hard"])";

TEST(Calendar, SeedsAreTheTicksOfTheDayWeekAndMonth) {
    const auto ticks = [](int month, int day) { return std::to_string(DateTime(2026, month, day).Ticks()); };
    // Four kinds of start are covered: midnight of the same day, Monday the 14th, the first of the
    // month and the first of the month before. Seeds are compared as text.
    EXPECT_EQ(DailyMissionData::GetActualSeed(Wednesday), ticks(12, 16));
    EXPECT_EQ(WeeklyRewardData::GetActualSeed(Wednesday), ticks(12, 16));
    EXPECT_EQ(LeagueTierData::GetActualSeed(Wednesday), ticks(12, 14));
    EXPECT_EQ(CarSeriesEventData::GetActualSeed(Wednesday), ticks(12, 14));
    EXPECT_EQ(ClanLeagueTierData::GetActualSeed(Wednesday), ticks(12, 1));
    EXPECT_EQ(ClanLeagueTierData::GetLastSeed(Wednesday), ticks(11, 1));
    EXPECT_EQ(LeagueTierData::GetLeagueEndDate(Wednesday), DateTime(2026, 12, 21));
    // The season ends as January begins: from midnight on the 29th three days are left, while at
    // 23:00 on the 28th it is still three days and an hour.
    EXPECT_TRUE(BattlePassData::WillEndInDays(3, DateTime(2026, 12, 29)));
    EXPECT_FALSE(BattlePassData::WillEndInDays(3, DateTime(2026, 12, 28, 23)));
}

// Client and server of different versions must agree on these.
TEST(Calendar, ADayHasItsPinnedMissions) {
    // The empty search text replaces the whole file, so the pinned missions do not depend on the
    // real balance.
    test::LoadDataBase(
        {{"balance/missions/dailymissions.json", "", R"({"Shared": {"slot": {)" + MissionSlot + R"(}}, "Datas": [
        {"Base": "=slot"}, {"Base": "=slot", "RestrictionChance": 100}, {"Base": "=slot", "RestrictionChance": 100},
        {"Base": "=slot", "RestrictionChance": 50, "IsReplaceMission": true}]})"}});
    const auto missionsOf = [](DateTime time) {
        std::vector<std::string> texts;
        for (const auto& mission : DailyMissionData::GetActualMissions(time)) texts.push_back(Describe(*mission));
        return texts;
    };
    // A RestrictionChance of 100 must give a restriction, an arena for the second mission and a
    // class for the third. The first has no chance set and stays free.
    EXPECT_THAT(missionsOf(Wednesday), testing::ElementsAre("EarnXReputation 7 2 None/None", "WinXCash 6 3 Arena3/None",
                                                            "RaceXTimes 4 1 None/Class_C", "WinXCash 6 3 None/None"));
    // A moment before Wednesday's midnight still belongs to Tuesday and must give a different set.
    EXPECT_THAT(missionsOf(Wednesday.Date() - TimeSpan(1)),
                testing::ElementsAre("WinXRace 1 3 None/None", "EarnXReputation 7 3 None/Class_C",
                                     "WinXCash 5 3 None/Class_B", "WinXCash 6 3 None/None"));

    const std::string seed = DailyMissionData::GetActualSeed(Wednesday);
    // The fourth entry is the one marked as a replacement, so the first replacement has index 3
    // and index 4 finds nothing.
    EXPECT_EQ(DailyMissionData::GetReplaceMissionIndex(0), 3);
    EXPECT_EQ(Describe(*DailyMissionData::GetMissionByIndex(3, seed)), missionsOf(Wednesday)[3]);
    EXPECT_FALSE(DailyMissionData::GetMissionByIndex(4, seed));
    // A seed that is no number falls back to the missions of the default date and does not throw.
    EXPECT_EQ(DailyMissionData::GetMissionsBySeed("nonsense"), DailyMissionData::GetActualMissions({}));
}

TEST(Calendar, CarMissionsShareOneGeneratorInTheOrderOfTheCars) {
    test::LoadDataBase(
        {{"balance/missions/vehiclemissions.json", "", "[{" + MissionSlot + "}, {" + MissionSlot + "}]"}});
    // Car_002 comes after another car in the shared sequence, so its second mission also depends
    // on the draws made for that car. Handling the cars in another order would change the result.
    const MissionData& mission = *VehicleMissionData::GetMissionDataByIndex(VehicleType::Car_002, 1);
    EXPECT_EQ(Describe(mission), "RaceXTimes 4 3 None/None");
    EXPECT_EQ(mission.VehicleType, VehicleType::Car_002);
    EXPECT_EQ(VehicleMissionData::GetMissionDataByIndex(VehicleType::Car_002, 2), nullptr);
}

TEST(Calendar, ASeriesDrawsACandidateAndARewardForEachFilledSlot) {
    CarSeriesArenaData series{.MissionRewards = std::vector<ComplexReward>(7)};
    // Target and index are the same number, so a mission's target tells which candidate was drawn.
    for (int target = 0; target < 50; ++target) series.Slot2.Missions.push_back({.TargetValue_ClassB = target});
    series.Slot9 = series.Slot2;

    // Seeded like the series, with the ticks of that week's Monday plus an offset, of which the
    // cast keeps the low 32 bits.
    SeededRandom twin(static_cast<int32_t>(DateTime(2026, 12, 14).Ticks() + 302));
    const auto missions = series.GetMissions(Wednesday, ArenaType::Arena3, VehicleClassType::Class_B);
    // Only Slot2 and Slot9 are filled. Empty slots must use up no draws, or the twin would fall
    // out of step.
    ASSERT_EQ(missions.size(), 2);
    for (const MissionData& mission : missions) {
        EXPECT_EQ(mission.TargetValue, twin.Next(0, 50));
        // Reward1 points into the series' own list, so the subtraction gives the drawn index. The
        // reward must be drawn after the candidate, as the twin does it here.
        EXPECT_EQ(mission.Reward1 - series.MissionRewards.data(), twin.Next(0, 7));
    }
}

TEST(Calendar, AnOffersSeedHoldsForAMomentADayOrForEver) {
    for (const auto& [type, sameLater, sameTomorrow] : {std::tuple{SeedType::FullRandom, false, false},
                                                        {SeedType::Daily, true, false},
                                                        {SeedType::Fix, true, true}}) {
        IAPData offer;
        offer.SeedType = type;
        const int32_t now = offer.GetRandom(Wednesday).Next();
        // Five hours later is 18:00 on the same day, so a daily seed still gives the same first
        // number; only the fixed one also survives the next day.
        EXPECT_EQ(offer.GetRandom(Wednesday.AddHours(5)).Next() == now, sameLater) << type;
        EXPECT_EQ(offer.GetRandom(Wednesday.AddDays(1)).Next() == now, sameTomorrow) << type;
    }
}

TEST(Calendar, TheSeasonPicksThePassAndXPClimbsIt) {
    BattlePassData pass;
    pass.FirstSeasonMonth = {2025, 12, 20};
    pass.Rewards.assign(100, {{{100}, {50}, {50}}});
    // Seasons count by calendar month: 1 December belongs to the first season although that is
    // given as the 20th, and December a year later is the 13th.
    EXPECT_EQ(pass.GetSeason(DateTime(2025, 12, 1)), 1);
    EXPECT_EQ(pass.GetSeason(BattlePassData::GetActualSeed(Wednesday)), 13);
    EXPECT_EQ(pass.GetActualRewards(DateTime(2025, 12, 31)), &pass.Rewards[24]);

    // The steps of 100, 50 and 50 put the thresholds at 100, 150 and 200. 100 XP already passes
    // the first one, so the next index is 1, and from 200 on it stays at 3, one past the last
    // level.
    for (const auto& [xp, next] : {std::pair{0, 0}, {99, 0}, {100, 1}, {199, 2}, {200, 3}, {9999, 3}})
        EXPECT_EQ(pass.GetNextLevelIndex(Wednesday, xp), next) << xp;
    // Levels outside the list are held at its ends: -1 needs 0 XP and 7 needs the full 200.
    for (const auto& [level, xp] : {std::pair{-1, 0}, {0, 100}, {1, 150}, {7, 200}})
        EXPECT_EQ(pass.GetNeedXP(Wednesday, level), xp) << level;
    // Progress runs over the whole pass, so 50 of 200 gives 0.25, not half of the first level.
    EXPECT_EQ(pass.GetProgress(Wednesday, 50), 0.25f);
}

TEST(Mission, DescribesItsTargetAndRestrictions) {
    test::LoadDataBase();
    const MissionData mission{.MissionType = MissionType::WinXCash,
                              .TargetValue = 12000,
                              .ArenaId = ArenaType::Arena2,
                              .VehicleClassType = VehicleClassType::Class_B,
                              .InSingleRace = true};
    EXPECT_EQ(mission.GetDescription(),
              "Win 12,000 coins in races with a Class B car in arena 2, Palm Parade in a single race");

    MissionRestriction race{ArenaType::Arena2, VehicleType::Car_011, VehicleBrandType::Brand_002,
                            VehicleClassType::Class_B};
    // The mission names no car or brand, so those of the race do not matter; arena and class must
    // match.
    EXPECT_TRUE(mission.IsValidMission(&race));
    race.ArenaType = ArenaType::Arena3;
    EXPECT_FALSE(mission.IsValidMission(&race));
}

TEST(Mission, ScoresMergeAndCompleteByTheKindsRule) {
    test::LoadDataBase();
    // With 5 and then 3, races won add up to 8, the finish time keeps the lower 3, and survival
    // keeps the higher 5. For the finish time less is better, so 3 meets a target of 8 while 5
    // seconds of survival do not.
    for (const auto& [type, merged, completed] : {std::tuple{MissionType::WinXRace, 8.0f, true},
                                                  {MissionType::ReachFinishLineXSec, 3.0f, true},
                                                  {MissionType::SurviveForXSeconds, 5.0f, false}}) {
        ServerMissionSaveDataList scores{{{type, 5}}};
        scores.Add({{{type, 3}}});
        EXPECT_EQ(scores.GetScore(type), merged) << type;
        const MissionData mission{.MissionType = type, .TargetValue = 8};
        EXPECT_EQ(mission.IsCompleted(type, merged), completed) << type;
        // A score equal to the target completes all three kinds.
        EXPECT_TRUE(mission.IsCompleted(type, 8));
        // A score of another kind must not count, however high it is.
        EXPECT_FALSE(mission.IsCompleted(MissionType::RaceXTimes, 8));
    }
}

}  // namespace

}  // namespace vx
