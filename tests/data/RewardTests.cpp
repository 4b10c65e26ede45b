/*
 * Checks the arithmetic of rewards and prices: how entries merge, add up, scale, wrap and round,
 * and how they are written as text or JSON. Adding to a reward merges equal goods, while adding
 * prices only appends entries, so a lookup may meet several entries of one currency. A server
 * reward also keeps its chests and a running total of what was granted, which leaves out entry
 * prices given back.
 */
#include <limits>

#include "base/Json.h"
#include "data/rewards/ComplexReward.h"
#include "data/rewards/Price.h"
#include "tests/support/TestSupport.h"

namespace vx {

namespace {

using testing::ElementsAre;
using enum CurrencyType;

TEST(Reward, MergesLikeGoodsAndIgnoresNone) {
    Reward reward;
    reward.AddCurrency(Soft, 5);
    reward.AddCurrency(Hard, 1);
    reward.AddCurrency(Soft, 3);
    reward.AddCurrency(None, 9);
    reward.AddVehicle(VehicleType::Car_002, 2);
    // Blueprints merge only when both kind and id agree: paint 1 reaches 2, while wheel 1 stays an
    // entry of its own.
    for (const int paint : {1, 2, 1}) reward.AddVehicleItemBlueprint(VehicleItemType::Color, paint, 1);
    reward.AddVehicleItemBlueprint(VehicleItemType::Wheel, 1, 1);

    EXPECT_EQ(ToJson(reward),
              R"({"Currencies":[{"Type":1,"Amount":8},{"Type":2,"Amount":1}],)"
              R"("Vehicles":[{"VehicleType":2,"BlueprintAmount":2}],"VehicleItemBlueprints":[)"
              R"({"VehicleItemType":1,"ItemId":1,"Amount":2},{"VehicleItemType":1,"ItemId":2,"Amount":1},)"
              R"({"VehicleItemType":4,"ItemId":1,"Amount":1}]})");
    // One index runs through currencies, then vehicles, then item blueprints: 0 to 1, 2, and 3 to
    // 5 here. The loop goes one step past either end, where all three lookups must give null.
    for (int index = -1; index <= reward.GetRewardCount(); ++index) {
        EXPECT_EQ(reward.GetCurrencyRewardByIndex(index) != nullptr, index == 0 || index == 1) << index;
        EXPECT_EQ(reward.GetVehicleRewardByIndex(index) != nullptr, index == 2) << index;
        EXPECT_EQ(reward.GetVehicleItemBlueprintRewardByIndex(index) != nullptr, index >= 3 && index <= 5) << index;
    }
}

TEST(Reward, TotalsEveryEntryOfAKindInThirtyTwoBits) {
    // Built directly rather than through AddCurrency, so equal entries stay apart and the getters
    // have to sum them.
    const Reward reward{.Currencies = {{Soft, 5}, {Hard, 1}, {Soft, 3}},
                        .Vehicles = {{VehicleType::Car_001, 2}, {VehicleType::Car_002, 7}, {VehicleType::Car_001, 4}}};
    EXPECT_EQ(reward.GetCurrency(Soft), 8);
    EXPECT_EQ(reward.GetCurrency(Trophies), 0);
    EXPECT_EQ(reward.GetVehicleRewardCount(VehicleType::Car_001), 6);
    EXPECT_EQ(reward.GetVehicleRewardCount(VehicleType::Car_003), 0);
    const Reward wrapped{.Currencies = {{Soft, std::numeric_limits<int32_t>::max()}, {Soft, 1}}};
    // The sum wraps around from the largest value to the smallest and is neither widened nor
    // clamped.
    EXPECT_EQ(wrapped.GetCurrency(Soft), std::numeric_limits<int32_t>::min());
}

// 4.5 becomes 4, 7.5 becomes 8 and -2.5 becomes -2. The last amount is one more than a float can
// hold exactly, so multiplying in single precision would lose 1. MultiplyCurrency changes only the
// named currency, and Hard keeps its amount.
TEST(Reward, RoundsProductsToTheEvenNeighbour) {
    for (const auto& [amount, factor, product] :
         {std::tuple{3, 1.5f, 4}, {5, 1.5f, 8}, {-5, 0.5f, -2}, {16'777'217, 1.0f, 16'777'217}}) {
        Reward reward{.Currencies = {{Soft, amount}, {Hard, amount}}, .Vehicles = {{VehicleType::Car_001, amount}}};
        reward.MultiplyBlueprints(factor);
        reward.MultiplyCurrency(Soft, factor);
        EXPECT_EQ(reward, (Reward{.Currencies = {{Soft, product}, {Hard, amount}},
                                  .Vehicles = {{VehicleType::Car_001, product}}}));
    }
}

TEST(ServerReward, TotalsRewardsAndChestsButNotPrices) {
    const Reward coins{.Currencies = {{Soft, 10}}};
    const Price fee{.Currencies = {{Hard, 2}}};
    ServerReward grant;
    grant.AddReward(coins);
    for (const ChestType type : {ChestType::Gold, ChestType::Silver, ChestType::Gold})
        grant.AddServerChestReward(type, ArenaType::Arena2, coins);
    grant.AddPriceReward(fee);
    grant.AddPriceReward(fee);

    // The fee given twice appears as 4 Hard in the reward itself, but not in the total, which is
    // 10 Soft directly and 10 from each of three chests.
    EXPECT_THAT(grant.Reward->Currencies, ElementsAre(CurrencyReward{Soft, 10}, CurrencyReward{Hard, 4}));
    EXPECT_THAT(grant.GetAllReward()->Currencies, ElementsAre(CurrencyReward{Soft, 40}));
    EXPECT_EQ(fee.GetCurrencyAmount(Hard), 2);
    EXPECT_EQ((grant + grant).GetAllReward()->GetCurrency(Soft), 80);
    // Chests of the same type and arena are gathered into one entry with a count.
    EXPECT_THAT(grant.ConvertToChestReward(), ElementsAre(ChestReward{ChestType::Gold, false, ArenaType::Arena2, 2},
                                                          ChestReward{ChestType::Silver, false, ArenaType::Arena2, 1}));

    // The total is not part of the JSON, so a received reward has none, although its reward and
    // chests arrive intact.
    const auto received = FromJson<ServerReward>(ToJson(grant));
    EXPECT_EQ(received.Reward, grant.Reward);
    EXPECT_EQ(received.ChestRewards, grant.ChestRewards);
    EXPECT_FALSE(received.GetAllReward());
}

TEST(Price, TellsTheWaysOfPayingApart) {
    // Several kinds can hold at once, so each is asked and the names are joined in a fixed order.
    const auto kinds = [](const Price& price) {
        return std::string(price.IsIAP() ? "store " : "") + (price.IsVideo() ? "video " : "") +
               (price.IsGameCurrency() ? "currency " : "") + (price.IsFree() ? "free " : "") +
               (price.IsBadgePrice() ? "badge " : "");
    };
    EXPECT_EQ(kinds({}), "free ");
    EXPECT_EQ(kinds({.Product = {"pack"}}), "store ");
    // Watching a video counts as free and not as a payment in game currency.
    EXPECT_EQ(kinds({.Currencies = {{Video, 1}}}), "video free ");
    EXPECT_EQ(kinds({.Currencies = {{Soft, 100}}}), "currency badge ");
    EXPECT_EQ(kinds({.Currencies = {{Soft, 5}, {Hard, 1}}}), "currency ");
}

TEST(Price, AddsAndMultipliesWithoutMerging) {
    // The sum keeps three Soft entries: 100, 50 and 10. GetCurrencyAmount answers with the first
    // match and does not add them up, while GetFirstCurrency returns the last entry, 10 here and
    // Hard in the tripled price.
    const Price sum = Price{.Currencies = {{Soft, 100}, {Soft, 50}}} + Price{.Currencies = {{Soft, 10}}};
    EXPECT_EQ(sum.GetCurrencyAmount(Soft), 100);
    EXPECT_EQ(sum.GetFirstCurrency()->Amount, 10);
    const Price tripled = Price{.Currencies = {{Soft, 25}, {Hard, 1'000'000'000}}} * 3;
    // 3,000,000,000 does not fit 32 bits and wraps around, less 4,294,967,296, to the negative
    // amount.
    EXPECT_THAT(tripled.Currencies, ElementsAre(CurrencyReward{Soft, 75}, CurrencyReward{Hard, -1'294'967'296}));
    EXPECT_EQ(tripled.GetFirstCurrency()->Type, Hard);
    EXPECT_EQ(Price{} * 3, Price{});
}

TEST(ComplexReward, SummarisesItself) {
    const ComplexReward reward{.Reward = {.Currencies = {{Soft, 5}}},
                               .RandomRewards = {{.Chances = {{Hard, 1, 2, 3}}}},
                               .ChestRewards = {{ChestType::Gold}, {ChestType::Bronze, false, ArenaType::Arena2, 3}}};
    // Random entries are listed in brackets with their range. A chest without an arena is shown as
    // "highest", and its count defaults to 1.
    EXPECT_EQ(reward.ToString(), "5 Soft, [2-3 Hard, ], 1 Gold chest (highest), 3 Bronze chest (Arena2), ");
}

TEST(RandomReward, BlendsTwoTablesByCurrency) {
    const RandomReward first{1, RandomizationMethod::rollChanceOneByOne, {{XP, 5, 1, 1}, {Soft, 10, 10, 20}}};
    const RandomReward second{4, RandomizationMethod::selectOneByWeight, {{Soft, 20, 15, 40}, {Hard, 1, 1, 2}}};
    // Soft is in both tables and is blended: chance 15, amounts 12.5 to 30, of which the lower
    // becomes 12. The item count 2.5 becomes 2. Entries found in one table only are taken over
    // unchanged, and the method comes from the first table.
    EXPECT_EQ(RandomReward::Lerp(first, second, 0.5f),
              (RandomReward{2, first.Method, {{Soft, 15, 12, 30}, {Hard, 1, 1, 2}, {XP, 5, 1, 1}}}));
}

}  // namespace

}  // namespace vx
