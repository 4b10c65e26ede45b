/*
 * Checks the small calculations and lookups of the game's data records: prices, limits, neighbours
 * in sorted lists, packed ids and the JSON sent to the server. Tests of pure arithmetic fill a
 * record by hand, while tests of lookups first load the database, sometimes with edited values,
 * because the static getters read from it. Many cases sit just inside and just outside a limit,
 * since the answer past the end differs from record to record: a clamped value, a default, zero or
 * null.
 */
#include "base/Json.h"
#include "data/load/AllRecords.h"
#include "data/shared/RacePlaybackData.h"
#include "data/shared/ReceiptData.h"
#include "data/shared/ReferrerCrypto.h"
#include "data/social/CountryInfo.h"
#include "tests/support/TestSupport.h"
#include "tests/support/data/TestData.h"

namespace vx {

namespace {

using enum CurrencyType;

TEST(GeneralData, PricesCoinsAndWaitsInGems) {
    GeneralData general;
    general.GoldCoinPrice = 3;
    // A started gem is charged in full: at 3 coins a gem, 6 coins cost 2 and 7 cost 3.
    for (const auto& [coins, gems] : {std::pair{0, 0}, {6, 2}, {7, 3}}) EXPECT_EQ(general.GetGoldPrice(coins), gems);

    // With both maxima at 8 and a straight curve, a second costs a gem before rounding. Halves go
    // to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and the result stays between 1 and 8.
    general.TimeMax = general.GemMax = 8;
    general.TimeToGemConvertRatio = Curve::Linear(0, 0, 1, 1);
    for (const auto& [seconds, gems] : {std::pair{-5.0, 1}, {0.0, 1}, {2.5, 2}, {3.5, 4}, {99.0, 8}})
        EXPECT_EQ(general.GetGemPriceByTime(seconds).GetCurrencyAmount(Hard), gems) << seconds;

    general.ChestRewardCycle = {ChestType::Gold, ChestType::Silver};
    // The cycle repeats, so index 2 of two chests is the first again, while a negative index falls
    // back to Bronze.
    EXPECT_EQ(general.GetChestRewardCycle(-1), ChestType::Bronze);
    EXPECT_EQ(general.GetChestRewardCycle(2), ChestType::Gold);
}

TEST(ArenaData, TrophiesUnlockTheVisibleArenas) {
    test::LoadDataBase();
    // Read from the table, so the cases follow when the balance changes. One trophy less must
    // still give the first arena.
    const int second = ArenaData::GetData(ArenaType::Arena2)->UnlockUserTrophyCount;
    for (const auto& [trophies, arena] : {std::pair{-1, ArenaType::Arena1},
                                          {second - 1, ArenaType::Arena1},
                                          {second, ArenaType::Arena2},
                                          {1'000'000, ArenaType::Arena20}})
        EXPECT_EQ(ArenaData::GetHighestArena(trophies)->Type, arena) << trophies;
    EXPECT_EQ(ArenaData::GetData(ArenaType::Tutorial)->GetArenaNameForChest(), "1");
    EXPECT_TRUE(ArenaData::GetData(ArenaType::Tutorial)->GetTrophiePrice().IsFree());
}

TEST(ArenaData, KnowsItsStakesAndLanes) {
    ArenaData arena;
    arena.EntryPrice.AddCurrency(Soft, 7);
    arena.Rewards = {{.Reward = {.Currencies = {{Trophies, 30}}}}, {.Reward = {.Currencies = {{Trophies, -12}}}}};
    arena.LanesDatas = {{.PosX = -2, .isOpposite = true}, {.PosX = 2}};
    // The loss of 12 trophies is returned as a positive amount, and half the entry price of 7,
    // 3.5, is rounded to 4.
    EXPECT_EQ(arena.GetTrophiePriceReward(), (Reward{.Currencies = {{Trophies, 12}}}));
    EXPECT_EQ(arena.GetExtraPriceReward(), (Reward{.Currencies = {{Soft, 4}}}));
    SeededRandom rand(1);
    EXPECT_FALSE(arena.GetReward(-1, rand, {}));
    EXPECT_FALSE(arena.GetReward(2, rand, {}));
    // The opposite lane lies at -2 and reaches 2 to either side, both edges included, so -4 and 0
    // are inside.
    for (const auto& [x, opposite] : {std::pair{-4.1f, false}, {-4.0f, true}, {0.0f, true}, {0.1f, false}})
        EXPECT_EQ(arena.IsInOppositeLane(x), opposite) << x;
}

TEST(VehicleData, SortsEnabledCarsByClassAndPlace) {
    // One car moves to the end of its class and another is disabled. Car_001 is then followed by
    // Car_004, and the moved Car_002 comes right before Car_011. The comma in the searched text
    // keeps 2 from matching 20.
    test::LoadDataBase({{"balance/vehicles.json", "\"SortIndex\": 2,", "\"SortIndex\": 99,"},
                        {"balance/vehicles.json", "\"SortIndex\": 3,", "\"SortIndex\": 3, \"Enabled\": false,"}});
    EXPECT_EQ(VehicleData::GetNext(VehicleType::Car_001)->Type, VehicleType::Car_004);
    EXPECT_EQ(VehicleData::GetPrevious(VehicleType::Car_011)->Type, VehicleType::Car_002);
    EXPECT_EQ(VehicleData::GetPrevious(VehicleType::Car_001), nullptr);
    EXPECT_EQ(VehicleData::GetNext(VehicleType::Car_030), nullptr);
    // A disabled car is not in the sorted list, so it has no neighbours either.
    EXPECT_EQ(VehicleData::GetNext(VehicleType::Car_003), nullptr);
}

TEST(VehicleData, AnswersPastTheEndsOfItsLists) {
    test::LoadDataBase();
    const VehicleData& car = *VehicleData::GetData(VehicleType::Car_001);
    EXPECT_EQ(car.GetVehicleStatValue(StatType::POWER, -1), 0);
    EXPECT_EQ(car.GetVehicleStatValue(StatType::POWER, 99), car.GetLastStatData().POWER);
    EXPECT_GT(car.GetLastStatData().TopSpeed, car.GetVehicleStatValue(StatType::TopSpeed, 0));
    // Exactly the needed number of blueprints is full progress. At the last rank there is nothing
    // left to reach, so progress is 0 whatever the player holds.
    EXPECT_EQ(car.GetUpgradeProgress(0, car.GetBluePrintsNeeded(0, 0)), 1);
    EXPECT_EQ(car.GetUpgradeProgress(car.MaxRank - 1, 99), 0);
    EXPECT_EQ(car.GetRankLimit(car.MaxRank), 0);
    // An unknown colour id falls back to the car's default colour.
    EXPECT_EQ(car.GetColor(250)->Id, car.DefaultColorId);
    EXPECT_EQ(car.GetWheel(5)->Id, 5);
}

TEST(VehicleItemData, PacksOneIdAByte) {
    // The lowest byte belongs to the first item type, and the vinyl and the wheel use the second
    // and fourth. The value 200 sets the top bit of its byte, so it must be handled unsigned and
    // in 64 bits, or the sign would spill into the 0x77 above. MAX has no byte: writing it changes
    // nothing and reading it gives 0.
    int64_t items1 = 0x77'04'03'02'01, items2 = 5;
    VehicleItemData::GetNewItemsId(VehicleItemType::Vinyl, items1, items2, 7);
    VehicleItemData::GetNewItemsId(VehicleItemType::Wheel, items1, items2, 200);
    VehicleItemData::GetNewItemsId(VehicleItemType::MAX, items1, items2, 9);
    EXPECT_EQ(items1, 0x77'C8'03'07'01);
    EXPECT_EQ(VehicleItemData::GetItemId(VehicleItemType::Wheel, items1, items2), 200);
    EXPECT_EQ(VehicleItemData::GetItemId(VehicleItemType::MAX, items1, items2), 0);
}

TEST(VehicleItemData, AnItemCostsItsOwnBlueprintAndFitsTheCarsItNames) {
    test::LoadDataBase();
    VehicleVinylData vinyl;
    vinyl.Id = 12;
    const Price price = vinyl.GetInstallPrice(VehicleClassType::Class_B);
    EXPECT_GT(price.GetCurrencyAmount(Soft), 0);
    // The blueprint is itself a currency, whose number ends in the item id: 2512 for item 12.
    EXPECT_EQ(price.Currencies.back(), (CurrencyReward{CurrencyType{2512}, 1}));
    EXPECT_EQ(vinyl.GetSellReward(3).GetCurrency(Soft),
              3 * VehicleItemData::GetSellReward(ItemRarity::None).GetCurrency(Soft));
    EXPECT_EQ(vinyl.GetRarityName(), "<color=#aaa>Common</color>");

    const auto fits = [&] {
        return std::pair(vinyl.IsAvaliableForVehicle(VehicleType::Car_001),
                         vinyl.IsAvaliableForVehicle(VehicleType::Car_002));
    };
    // The exception list counts only once its flag is set. The list of allowed cars outranks it,
    // so Car_001, named in both, fits, and Car_002, named in neither, does not.
    vinyl.exceptVehicles = {VehicleType::Car_001};
    EXPECT_EQ(fits(), std::pair(true, true));
    vinyl.NeedVehicleExceptions = true;
    EXPECT_EQ(fits(), std::pair(false, true));
    vinyl.onlyForThisVehicles = {VehicleType::Car_001};
    EXPECT_EQ(fits(), std::pair(true, false));
}

TEST(IAPData, PricesAndLimitsByThePurchasesSoFar) {
    IAPData offer;
    EXPECT_TRUE(offer.IsBuyable(99'999'999));
    offer.MaxBuyCount = 3;
    offer.HasDifferentPricePerPurchase = true;
    offer.balanceHelpBasePrice = 10;
    offer.balanceHelpIncrease = 5;
    // Fills one price per purchase from the base and the increase, so the limit must be set
    // before. After two purchases the price is 10 + 2 * 5 = 20, and past the limit the last price
    // stays.
    offer.AutoFillPrices();
    for (const auto& [bought, gems] : {std::pair{0, 10}, {2, 20}, {3, 20}}) {
        EXPECT_EQ(offer.GetPrice(bought).GetCurrencyAmount(Hard), gems);
        EXPECT_EQ(offer.IsBuyable(bought), bought < 3);
    }
}

TEST(MonthlyCardData, PaysThirtyDays) {
    MonthlyCardData card;
    card.PurchaseReward.AddCurrency(Hard, 100);
    card.DailyReward.AddCurrency(Hard, 7);
    // 100 at once and 30 times 7 make 310. Three days are paid in one message of 21, and no days
    // give no message.
    EXPECT_EQ(card.GetTotalReward().GetCurrency(Hard), 310);
    EXPECT_EQ(card.GetDailyRewardMessage(3, {}, {})->Reward.GetCurrency(Hard), 21);
    EXPECT_FALSE(card.GetDailyRewardMessage(0, {}, {}));
}

TEST(XPSystemData, FindsTheLevelOfATotal) {
    test::LoadDataBase();
    const int third = XPSystemData::GetDataByLevel(3)->XP;
    // A level starts exactly at its total, so one point less is still level 2. Totals outside the
    // table are held to the first and last level.
    for (const auto& [xp, level] : {std::pair{-5, 1}, {0, 1}, {third - 1, 2}, {third, 3}, {2'000'000'000, 30}})
        EXPECT_EQ(XPSystemData::GetData(xp)->Level, level) << xp;
}

TEST(LeagueTierData, SkipsUnavailableTiersAndNeedsAHalfFullGroup) {
    test::LoadDataBase({{"balance/leaguetiers.json", "\"Tier2\",", "\"Tier2\", \"IsAvailable\": false,"}});
    EXPECT_EQ(LeagueTierData::GetNext(LeagueTier::Tier1)->Type, LeagueTier::Tier3);
    EXPECT_EQ(LeagueTierData::GetPrevious(LeagueTier::Tier1), nullptr);
    // Half of 20 members is 10, and that number itself is enough.
    const TierData tier{.GroupMemberCount = 20, .PercentNeededToPromoteDemote = 50};
    EXPECT_TRUE(tier.IsPromotionEnabled(10));
    EXPECT_FALSE(tier.IsPromotionEnabled(9));
}

TEST(ClanData, PacksALogoIntoItsId) {
    // The lowest byte comes first: back colour 1, front colour 2, back 3, front 200. The top byte
    // makes the id negative, so the index must be read unsigned. Changing an index leaves the id
    // as it was until RefreshLogoId packs it again.
    ClanLogoData logo(static_cast<int32_t>(0xC8030201));
    EXPECT_EQ(std::tuple(logo.backColorIdx, logo.frontColorIdx, logo.backIdx, logo.frontIdx), std::tuple(1, 2, 3, 200));
    logo.backIdx = 4;
    logo.RefreshLogoId();
    EXPECT_EQ(logo.logoId, static_cast<int32_t>(0xC8040201));
}

TEST(CountryInfo, FindsACountryByItsExactCode) {
    // An empty code gives index 0 and not -1. Matching is case-sensitive, so "usa" is not found.
    for (const auto& [code, index] : {std::pair{"", 0}, {"DXX", 3}, {"USA", 7}, {"ZWE", 254}, {"usa", -1}, {"ALA", -1}})
        EXPECT_EQ(CountryInfo::GetCountryInfoIndex(code), index) << code;
    EXPECT_EQ(CountryInfo::GetCountryInfo2("DO")->Name, "Dominican Republic");
}

TEST(SharedRecords, TravelAsTheServerExpects) {
    // Byte arrays travel as Base64: 1, 2, 3 becomes "AQID", and an empty array an empty string.
    // All three fields must be present and decodable, or nothing is returned.
    const RacePlaybackData race{{1, 2, 3}, {255}, {}};
    const std::string envelope = R"({"positionData":"AQID","rotationData":"/w==","nitroData":""})";
    EXPECT_EQ(RacePlaybackData::ToJSON(race), envelope);
    EXPECT_EQ(RacePlaybackData::FromJSON(envelope), race);
    for (const char* bad :
         {"", "[]", R"({"positionData":""})", R"({"positionData":"!","rotationData":"","nitroData":""})"})
        EXPECT_FALSE(RacePlaybackData::FromJSON(bad)) << bad;

    const ReceiptData receipt{.platform = Platform::Android, .receipt = "r", .productID = "p"};
    EXPECT_EQ(receipt.token.size(), 47);
    // The platform is sent as a number. The token is taken from the record, so this checks its
    // place and not its content.
    EXPECT_EQ(ToJson(receipt), R"({"platform":1,"receipt":"r","token":")" + receipt.token + R"(","productID":"p"})");
}

TEST(ReferrerCrypto, DecodesWhatItEncodes) {
    // A leading blank is tolerated, and the largest number needs more than 32 bits. An unreadable
    // code gives 0.
    for (const int64_t number : {1LL, 42LL, 5'000'000'000LL})
        EXPECT_EQ(ReferrerCrypto::Decode(" " + ReferrerCrypto::Encode(number)), number);
    for (const char* bad : {"BCD", "BCDA", "BCDFGHJKMNPQ"}) EXPECT_EQ(ReferrerCrypto::Decode(bad), 0) << bad;
}

}  // namespace

}  // namespace vx
