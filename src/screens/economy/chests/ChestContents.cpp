/*
 * Turns a chest's reward tables into short count texts. Currencies are looked up in the random
 * tables alone. Items add up the guaranteed and the random part, and become a range when a random
 * table may give none.
 */
#include "screens/economy/chests/ChestContents.h"

#include <fmt/format.h>

#include <algorithm>

namespace vx::ChestContents {
namespace {

std::string Exactly(int count) {
    return fmt::format("x{}", count);
}

std::string Between(int least, int most) {
    return fmt::format("x{} - x{}", least, most);
}

// A range test, so it depends on the order in which CurrencyType declares its values.
bool IsItem(const DropChance& chance) {
    return chance.CurrencyType >= CurrencyType::RandomVehicleItemBluePrintCommon &&
           chance.CurrencyType <= CurrencyType::RandomVehicleItemBluePrintEpic;
}

bool MayGiveNoItem(const RandomReward& table) {
    return std::ranges::count(table.Chances, CurrencyType::RandomVehicleItemBluePrintNone, &DropChance::CurrencyType) >
           0;
}

int ItemCount(const std::vector<RandomReward>& tables) {
    int count = 0;
    for (const RandomReward& table : tables)
        if (std::ranges::any_of(table.Chances, IsItem)) count = table.MaxItemCount;
    return count;
}

}  // namespace

std::string DescribeCurrency(const ComplexReward& contents, CurrencyType currency) {
    DropChance last;
    for (const RandomReward& table : contents.RandomRewards)
        for (const DropChance& chance : table.Chances)
            if (chance.CurrencyType == currency) last = chance;
    return last.MinimumValue == last.MaximumValue ? Exactly(last.MinimumValue)
                                                  : Between(last.MinimumValue, last.MaximumValue);
}

std::string DescribeItems(const ComplexReward& contents) {
    const int guaranteed = ItemCount(contents.GuaranteedRewards);
    const int most = guaranteed + ItemCount(contents.RandomRewards);
    // With 1 guaranteed item and up to 2 random ones, `most` is 3: the text is "x1 - x3" if a
    // random table may give no item, else "x3".
    return std::ranges::any_of(contents.RandomRewards, MayGiveNoItem) ? Between(guaranteed, most) : Exactly(most);
}

}  // namespace vx::ChestContents
