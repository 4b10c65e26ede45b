/// The promises of docs/balance.md, held against the real values.

#include <set>

#include "data/load/AllRecords.h"
#include "tests/support/TestSupport.h"
#include "tests/support/data/TestData.h"

namespace vx {

namespace {

// Loads the data anew for each test, so the numbers checked are the ones in the balance files.
class Balance : public testing::Test {
protected:
    Balance() { test::LoadDataBase(); }
};

TEST_F(Balance, AMiddlingDriverReachesTheSecondArenaInFiveRacesAndNeverRunsDry) {
    int trophies = 0;
    int coins = GeneralData::GetData()->PlayerInitialItems.GetCurrency(CurrencyType::Soft);
    for (size_t race = 0; race < 1500; ++race) {
        // The arena follows from the trophies won so far, so trophies and coins depend on each
        // other from race to race.
        const ArenaData& arena = *ArenaData::GetHighestArena(trophies);
        ASSERT_TRUE(race < 5 || arena.Type > ArenaType::Arena1);
        coins -= arena.GetEntryPriceAmount();
        // Checked between fee and prize, because the fee must be affordable before anything is
        // won.
        ASSERT_GE(coins, 0) << "race " << race;
        // Takes the four places in turn, which makes the driver an average one.
        const Reward& prize = arena.Rewards[race % 4].Reward;
        coins += prize.GetCurrency(CurrencyType::Soft);
        trophies += prize.GetCurrency(CurrencyType::Trophies);
    }
    EXPECT_EQ(ArenaData::GetHighestArena(trophies)->Type, ArenaType::Arena20);
}

TEST_F(Balance, RaceChestsHoldEveryCarAndItem) {
    const test::LogCapture log;
    // One generator with a fixed seed serves all arenas, so the outcome repeats, but a change to
    // an early chest shifts the draws of the later ones.
    SeededRandom rand(1);
    Reward won;
    for (const ArenaData* arena : ArenaData::GetSortedDatas())
        for (int race = 0; race < 60; ++race)
            won.AddReward(*arena->GetChestReward(GeneralData::GetData()->GetChestRewardCycle(race), rand, {}));

    size_t items = 0;
    for (const auto& [kind, list] : VehicleItemData::GetAllItems()) items += list.size();
    EXPECT_EQ(won.Vehicles.size(), VehicleData::GetDatas().size());
    EXPECT_EQ(won.VehicleItemBlueprints.size(), items);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(Balance, TheFirstRacesNeedNoDownload) {
    std::vector<AssetData> assets = GeneralData::GetData()->GetFirstBundles();
    for (const ArenaType arena : {ArenaType::Tutorial, ArenaType::Arena1, ArenaType::Arena2, ArenaType::Arena3})
        assets.push_back(WorldData::GetData(ArenaData::GetData(arena)->WorldType)->RoadSegments.front());
    for (const AssetData& asset : assets)
        if (const auto bundle = EnumFromName<BundleID>(asset.AssetBundleName))
            EXPECT_EQ(BundleData::GetData(*bundle)->GetBundleType(), BundleType::InstallTime) << asset.Path;
}

}  // namespace

}  // namespace vx
