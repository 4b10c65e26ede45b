/*
 * Checks what random reward tables grant and how many random numbers they use up. The number of
 * draws matters as much as the grant, because one draw more or less shifts each later result from
 * the same generator. The tests start from a fixed seed, roll a table or a complete reward for a
 * new player, and compare the grant as text. Broken tables must leave a log entry and grant
 * nothing.
 */
#include "data/load/AllRecords.h"
#include "tests/support/TestSupport.h"
#include "tests/support/data/TestData.h"

namespace vx {

namespace {

using enum CurrencyType;
using enum RandomizationMethod;

constexpr int Seed = 7;

/// How many values a generator made with `Seed` has given.
int DrawsMade(SeededRandom used) {
    // The generator is passed by value, so looking ahead does not advance the caller's. After k
    // draws the next value is number k + 1 of a fresh generator, and k values are skipped before
    // it is met. This needs a generator started from Seed, and a next value that has not occurred
    // before.
    const int32_t next = used.Next();
    SeededRandom fresh(Seed);
    int draws = 0;
    while (fresh.Next() != next) ++draws;
    return draws;
}

// Writes a grant in stored order, so comparing the text also checks the order of entries. An empty
// reward gives an empty string.
std::string Describe(const Reward& reward) {
    std::string text;
    for (const auto& [type, amount] : reward.Currencies) text += fmt::format("{} {}, ", amount, type);
    for (const auto& [car, amount] : reward.Vehicles) text += fmt::format("{} {}, ", amount, car);
    for (const auto& [kind, id, amount] : reward.VehicleItemBlueprints)
        text += fmt::format("{} {}#{}, ", amount, kind, id);
    return text;
}

// The database is loaded before each test, because tables that name a car class or a rarity look
// up their candidates there.
class Roller : public testing::Test {
protected:
    Roller() { test::LoadDataBase(); }

    SeededRandom rand{Seed};
    /// Three cars of class C are unlocked here, and one of each other class.
    UserInfoForReward beginner{.ArenaType = ArenaType::Arena1};
};

TEST_F(Roller, MakesExactlyTheAgreedDraws) {
    struct Case {
        RandomReward Table;
        int Draws;
        const char* Grant;
    };
    // A weighted roll takes three draws. Rolling by chance takes one draw for each entry and one
    // more for each hit, here 3 + 2 a pass and 10 for two. Without duplicates the rolls end when
    // both entries are used, although five are asked for. The limited method cuts 4 + 4 down to 5.
    // Shuffling three cars takes two draws: 3 + 2 when all cards are the same car, 3 + 3 * 2 when
    // each card picks anew.
    const Case cases[] = {
        {{0, selectOneByWeight, {{Soft, 1, 1, 1}}}, 0, ""},
        {{2, selectOneByWeight, {{Soft, 1, 5, 5}}}, 6, "10 Soft, "},
        {{2, rollChanceOneByOne, {{Soft, 100, 1, 1}, {Hard, 0, 1, 1}, {XP, 100, 2, 2}}}, 10, "2 Soft, 4 XP, "},
        {{5, selectOneByWeightNoDuplicate, {{Soft, 900, 1, 1}, {Hard, 1, 1, 1}}}, 6, "1 Soft, 1 Hard, "},
        {{5, selectOneByWeightLimitCountToMaxItemCount, {{Soft, 1, 4, 4}}}, 6, "5 Soft, "},
        {{3, selectOneByWeight, {{RandomVehicleItemBluePrintNone, 1, 3, 3}}}, 3, ""},
        {{1, selectOneByWeight, {{None, 1, 3, 3}}}, 3, ""},
        {{3, selectOneByWeight, {{RandomVehicleClassC, 1, 3, 3}}}, 5, "3 Car_002, "},
        {{3, selectOneByWeight, {{RandomVehicleClassC_Different, 1, 3, 3}}}, 9, "2 Car_002, 1 Car_001, "},
    };
    for (const auto& [table, draws, grant] : cases) {
        rand = SeededRandom(Seed);
        EXPECT_EQ(Describe(*table.GetRandomReward(rand, ArenaType::Arena1)), grant);
        EXPECT_EQ(DrawsMade(rand), draws) << grant;
    }
    // A table without entries gives no reward at all, unlike the first case, whose count of 0
    // gives an empty one.
    EXPECT_FALSE(RandomReward{.MaxItemCount = 1}.GetRandomReward(rand, ArenaType::Arena1));
}

TEST_F(Roller, ShufflesTheSameItemListAgainForEachCard) {
    const RandomReward table{2, selectOneByWeight, {{RandomVehicleItemBluePrintEpic, 1, 2, 2}}};
    const Reward grant = *table.GetRandomReward(rand, ArenaType::Arena1);
    for (const auto& item : grant.VehicleItemBlueprints) EXPECT_EQ(item.GetItemData()->Rarity, ItemRarity::Epic);
    // One roll takes three draws and yields both cards. Each card then shuffles the whole list, at
    // one draw less than it has items.
    EXPECT_EQ(DrawsMade(rand), 3 + 2 * (std::ssize(VehicleItemData::GetAllItemDataByRarity(ItemRarity::Epic)) - 1));
}

TEST_F(Roller, GivesUpOnATableThatYieldsNothing) {
    const test::LogCapture log;
    const RandomReward table{2, selectOneByWeight, {{Soft, 1, 1, 1}}};
    // The last argument excludes Soft, the only entry, so no roll can succeed. Nine draws are
    // three rolls, after which the table stops trying and logs.
    EXPECT_EQ(table.GetRandomReward(rand, ArenaType::Arena1, 0, false, Soft), Reward{});
    EXPECT_EQ(DrawsMade(rand), 9);
    EXPECT_EQ(log.Text(), "WTF?? - itemCount 0 .. 2 - 1 - selectOneByWeight\n");
}

TEST_F(Roller, RollsAFractionOfATableByChance) {
    const RandomReward table{1, selectOneByWeight, {{Soft, 1, 1, 1}}};
    int total = 0;
    // The table is rolled twice for certain and a third time with chance 0.25, so 400 calls give
    // about 400 * 2.25 = 900. The fixed seed makes the outcome repeatable.
    for (int roll = 0; roll < 400; ++roll)
        total += table.GetMultipleReward(rand, ArenaType::Arena1, 2.25f).GetCurrency(Soft);
    EXPECT_NEAR(total, 900, 30);
}

// Client and server of different versions must agree on this grant.
TEST_F(Roller, GivesThePinnedGrant) {
    const ComplexReward reward{
        .Reward = {.Currencies = {{XP, 1}}},
        .RandomRewards = {{2, selectOneByWeight, {{Soft, 60, 10, 99}, {Hard, 40, 1, 9}}}},
        .GuaranteedRewards = {{1, rollChanceOneByOne, {{CarKeyGold, 50, 1, 9}, {Trophies, 90, 1, 9}}}},
        .BlueprintReward = BlueprintReward{12,
                                           {{VehicleClassType::Class_A, {1, 10, 1, 1}},
                                            {VehicleClassType::Class_B, {0, 40, 1, 2}},
                                            {VehicleClassType::Class_C, {2, 101, 2, 3}}}}};
    // The guaranteed table comes before the random one in the grant, and the cars come last. Their
    // cards add up to the 12 asked for: 1 + 5 + 3 + 3.
    EXPECT_EQ(Describe(*reward.GetReward(rand, beginner).Reward),
              "1 XP, 8 CarKeyGold, 1 Trophies, 13 Soft, 8 Hard, 1 Car_021, 5 Car_003, 3 Car_002, 3 Car_011, ");
    EXPECT_EQ(DrawsMade(rand), 34);
}

TEST_F(Roller, DropsTheCardsOfAClassWithoutCars) {
    // All five cards are lost rather than moved to another class, yet draws are still used.
    const BlueprintReward reward{5, {{VehicleClassType::Class_C, {2, 101, 0, 0}}}};
    EXPECT_EQ(reward.GetReward(rand, beginner), Reward{});
    EXPECT_EQ(DrawsMade(rand), 1 + 3);
}

TEST_F(Roller, LeaguesScaleAChestButNotItsTotal) {
    const ComplexReward chest{
        .Reward = {.Currencies = {{Soft, 100}, {Hard, 100}}, .Vehicles = {{VehicleType::Car_001, 3}}}};
    beginner.LeagueTier = LeagueTier::Tier11;
    beginner.ClanLeagueTier = ClanLeagueTier::ClanTier3;
    // The expected amounts depend on these two percentages, so a change of balance stops the test
    // here instead of failing further down.
    ASSERT_EQ(LeagueTierData::GetData(beginner.LeagueTier)->CardDropPercent, 50);
    ASSERT_EQ(ClanLeagueTierData::GetData(beginner.ClanLeagueTier)->GemDropPercent, 10);

    const ServerReward grant = chest.GetReward(rand, beginner, true);
    // Cards grow by half, 3 to 4.5, which rounds to the even 4. Soft grows by a tenth to 110, and
    // Hard stays. The total keeps the unscaled amounts, and without the chest flag nothing is
    // scaled.
    EXPECT_EQ(Describe(*grant.Reward), "110 Soft, 100 Hard, 4 Car_001, ");
    EXPECT_EQ(grant.GetAllReward(), chest.Reward);
    EXPECT_EQ(chest.GetReward(rand, beginner, false).Reward, chest.Reward);
    EXPECT_EQ(DrawsMade(rand), 0);
}

TEST_F(Roller, FillsChestsFromTheirOwnArenaOrThePlayers) {
    const ComplexReward reward{.ChestRewards = {{ChestType::Gold, false, ArenaType::Arena9, 2},
                                                {ChestType::Silver},
                                                {ChestType::Gold, false, ArenaType::Max}}};
    const ServerReward grant = reward.GetReward(rand, beginner);

    // A second generator with the same seed repeats the draws. This works only if chests are
    // opened in the same order, which the braced list guarantees, as it is evaluated from left to
    // right.
    SeededRandom twin(Seed);
    const auto chestOf = [&](ChestType type, ArenaType arena) {
        return ServerChestReward{type, arena, *ArenaData::GetData(arena)->GetChestReward(type, twin, {})};
    };
    const std::vector expected{chestOf(ChestType::Gold, ArenaType::Arena9), chestOf(ChestType::Gold, ArenaType::Arena9),
                               chestOf(ChestType::Silver, ArenaType::Arena1),
                               ServerChestReward{ChestType::Gold, ArenaType::Max}};
    EXPECT_EQ(grant.ChestRewards, expected);
    EXPECT_FALSE(grant.Reward);
}

TEST_F(Roller, LogsAndGrantsNothingForADrawThatCannotBeMade) {
    const test::LogCapture log;
    const ComplexReward broken[] = {
        {.RandomRewards = {{1, rollChanceOneByOne, {{Soft, 100, 5, 1}}}}},
        {.BlueprintReward = BlueprintReward{1, {{VehicleClassType::Class_B, {0, 0, 1, 1}}}}},
        {.BlueprintReward = BlueprintReward{1, {{VehicleClassType::Class_C, {0, 101, 3, 1}}}}},
        {.BlueprintReward = BlueprintReward{1, {{VehicleClassType::None, {1, 0, 1, 1}}}}},
        {.ChestRewards = {{ChestType::None}}},
    };
    for (const ComplexReward& reward : broken) {
        const size_t logged = log.Text().size();
        // Either a missing or an empty total will do. The log is measured before and after each
        // reward, so each one must add a message of its own.
        EXPECT_EQ(reward.GetReward(rand, beginner).GetAllReward().value_or(Reward{}), Reward{});
        EXPECT_GT(log.Text().size(), logged);
    }
}

}  // namespace

}  // namespace vx
