/*
 * Checks how the balance files become a DataBase and how bad ones are refused. Good data is
 * installed with LoadDataBase or from the baked bundle and then read through the static getters of
 * the record types. For bad data the tests take the real files, change one spot, build a DataBase
 * from them and search the error text for the file, record and field. ProblemsOf turns that error
 * into a string.
 */
#include "base/Files.h"
#include "data/DataBase.h"
#include "data/load/AllRecords.h"
#include "tests/support/TestSupport.h"
#include "tests/support/data/TestData.h"

namespace vx {

namespace {

using testing::HasSubstr;

std::string ProblemsOf(const std::function<void()>& load) {
    try {
        // Only a BalanceError counts as a refusal; another exception leaves this function and
        // fails the test. If nothing is thrown the result is empty, which cannot contain the
        // problem a test looks for.
        load();
    } catch (const BalanceError& failure) {
        return failure.what();
    }
    return "";
}

TEST(DataBase, JoinsTheSixShopFilesInOrderAndFindsRecordsByTheirKey) {
    test::LoadDataBase();
    std::vector<IAPType> firstOfEachFile;
    // These are the places where each file's first offer lands in the joined list. An offer added
    // to one file moves the places of all later files, so they must be adjusted with it.
    for (const size_t index : {0, 6, 12, 18, 21, 41}) firstOfEachFile.push_back(IAPData::GetDatas().at(index)->Type);
    using enum IAPType;
    EXPECT_THAT(firstOfEachFile,
                testing::ElementsAre(HCPack1, SCPack1, ChestGold, BluePrintC, Arena1, CurrencyBundle1));

    EXPECT_EQ(FreeChestData::GetData(ChestSlot::Free2)->rewardReason, ServerRewardReason::FreeChest2);
    EXPECT_EQ(BundleData::GetData(BundleID::wheels)->ID, BundleID::wheels);
    EXPECT_EQ(SoundData::GetData(SoundType::UIBtnClick)->Asset.Path, "Resources/sounds/UIBtnClick.xml");
    // A key without a record gives null and does not throw.
    EXPECT_EQ(SoundData::GetData(SoundType::None), nullptr);
    EXPECT_EQ(VehicleData::GetData(VehicleType::Car_002)->Vehicle_UI,
              (AssetData{"", "Car_002_UI", "cars/Car_002_UI.xml", "car_002"}));
}

TEST(DataBase, GivesEveryPanelTemplateOneRecord) {
    // The list names two templates, the JSON describes only the second. UIOne must still get a
    // record, with its fields left at their defaults, so it is not among the preloaded panels.
    test::LoadDataBase({{BalanceFiles::PanelList, "", "panels/a/UIOne.xml\npanels/b/UITwo.xml\n"},
                        {"balance/uipanels.json", "", R"([{"PanelAsset": "panels/b/UITwo.xml", "Preload": true}])"}});
    EXPECT_EQ(UIPanelData::GetDatas().size(), 2);
    EXPECT_EQ(UIPanelData::GetData("UIOne")->PanelAsset.Path, "Resources/panels/a/UIOne.xml");
    // The key is the file name without folder and extension, and its case matters.
    EXPECT_EQ(UIPanelData::GetData("uione"), nullptr);
    EXPECT_THAT(UIPanelData::GetPreLoadingPanels(), testing::ElementsAre(UIPanelData::GetData("UITwo")));
}

TEST(DataBase, LoadsTheBakedBundleOnceAndSurvivesAFailedFill) {
    DataBase::InitInstanceFromBundle();
    const ArenaData* arena = ArenaData::GetData(ArenaType::Arena1);
    // A second call must keep the loaded records; an equal pointer shows that nothing was built
    // again.
    DataBase::InitInstanceFromBundle();
    EXPECT_EQ(ArenaData::GetData(ArenaType::Arena1), arena);

    const test::TempDir folder;
    Files::Write(folder / "database.zip", "not a bundle");
    const test::LogCapture log;
    // Naming a file makes it try again although data is loaded. This one is no archive, so the
    // call fails and the error must name it.
    EXPECT_THAT(ProblemsOf([&] { DataBase::InitInstanceFromBundle(folder / "database.zip"); }),
                HasSubstr("database.zip"));
    EXPECT_THAT(log.Text(), HasSubstr("database.zip"));
    // The failed attempt must leave the earlier data in place, down to the same record.
    EXPECT_EQ(ArenaData::GetData(ArenaType::Arena1), arena);

    test::LoadDataBase();
    EXPECT_NE(ArenaData::GetData(ArenaType::Arena1), arena);
    // Reads through a pointer taken before the refill, so replaced records must not be freed while
    // code may still hold them.
    EXPECT_EQ(arena->Type, ArenaType::Arena1) << "records of an earlier fill stay valid";
}

TEST(DataBase, NamesAMissingAsset) {
    BalanceFiles files = test::DataFiles();
    // Works on a copy of the file set, so the other tests still see the chest file.
    files.Entries.erase("balance/iap/iaps_chests.json");
    EXPECT_THAT(ProblemsOf([&] { DataBase{files}; }), HasSubstr("balance/iap/iaps_chests.json"));
    // The failed DataBase must not become the one in use, so there are no arenas to read. This
    // also needs that no earlier test has left its data behind.
    EXPECT_THROW(ArenaData::GetDatas(), std::logic_error);
}

// One way to spoil a balance file: in Asset, From is replaced by To, and the error must then
// contain Problem. The texts are string literals, so plain pointers stay valid for the whole run.
struct BadData {
    // Path below balance/ without its extension, such as iap/iaps_scpacks.
    const char* Asset;
    // Text to look for; if empty, To takes the place of the whole file.
    const char* From;
    const char* To;
    // Only a part of the message, though it often holds the path to the field, as in "[0].Type".
    const char* Problem;
};

// A later member of an object overrides an earlier one of the same name, so most cases only insert a field.
const BadData BadDataCases[] = {
    {"chests", "]", "", "chests.json: parse error"},
    {"chests", "\"Icon\"", "\"Ikon\"", "chests.json: [0].Ikon: there is no such field"},
    {"chests", "\"Bronze\"", "\"Tin\"", "[0].Type: \"Tin\" is no ChestType"},
    {"chests", "\"Silver\"", "\"Bronze\"", "chests.json: Bronze: an earlier record has the same key"},
    {"chests", " Hard", " Gems", "[0].Price: \"Gems\" is no currency, car, chest or item"},
    {"chests", " Hard", " Car_001", "[0].Price: a price is made of currencies"},
    {"chests", "Chest_Gold_name", "Nothing", "chests.json: Gold: NameId: there is no text Nothing"},
    {"chests", "\"art/", "\"pack:art/", "Bronze: Icon: there is no bundle pack"},
    {"tutorials", "", R"({"Shared": {"a": {"Base": "=a"}}, "Datas": ["=a"]})", "in a circle"},
    {"tutorials", "", R"(["=a"])", "[0]: there is no shared value"},
    {"timezones", "\"Id\": 1", "\"Id\": 9", "timezones.json: 1 is missing"},
    {"languages", "\"KOR\"", "\"None\"", "languages.json: KOR is missing"},
    {"localization", "{}", "", "localization.json: must hold exactly one record"},
    {"xpsystem", "\"XP\": 0", "\"XP\": 5", "xpsystem.json: [0]: XP: must rise from 0"},
    {"generaldatas", "\"FBPageId\"", R"("GoldCoinPrice": 0, "FBPageId")", "[0]: GoldCoinPrice: must be positive"},
    {"generaldatas", "\"FBPageId\"", R"("ChestRewardCycle": [], "FBPageId")", "[0]: ChestRewardCycle"},
    {"generaldatas", "\"FBPageId\"", R"("BotDatas": [], "FBPageId")", "[0]: BotDatas: must not be empty"},
    {"generaldatas", "\"FBPageId\"", R"("PlayerInitialItems": "9999 Soft", "FBPageId")", "a blueprint of FirstVehicle"},
    {"generaldatas", "\"FBPageId\"", R"("PlayerInitialItems": "1 Car_001", "FBPageId")", "must pay for the first race"},
    {"generaldatas", "\"FBLoginReward\": \"", "\"FBLoginReward\": \"1 Wheel#99, ",
     "FBLoginReward.Reward: VehicleItemBlueprints: there is no Wheel 99"},
    {"arenas", "\"=oneWay\"", R"([{"PosX": 0}])", "arenas.json: Arena2: LanesDatas: there must be four lanes"},
    {"arenas", "\"AIParams\"", R"("Segments": [0, 1, 2], "AIParams")", "Arena1: Segments: must reach"},
    {"arenas", "\"Segments\": [", "\"Segments\": [99, ", "Arena1: Segments: an index is outside"},
    {"arenas", "\"AIParams\"", R"("UnlockUserTrophyCount": 9000, "AIParams")", "Arena2: UnlockUserTrophyCount"},
    {"arenas", "\"AIParams\"", R"("CurveData": "track_forest:a.xml", "AIParams")",
     "Arena1: CurveData: must be in the bundle"},
    {"arenas", "\"=firstChests\"", R"({"Bronze": "1 Gold"})", "Arena1: ChestRewards: a chest cannot hold chests"},
    {"arenas", "\"=firstChests\"", R"({"Bronze": "1 Soft"})", "Arena1: ChestRewards: Silver is missing"},
    {"arenas", "\"Class_C\"", "\"Class_B\"", "Arena1: ChestRewards[Bronze]: BlueprintReward: needs a Class_C entry"},
    {"arenas", "\"1 CarKeyBronze at", "\"3-2 CarKeyBronze at", "RandomRewards: MinimumValue must lie"},
    {"arenas", "\"OpponentCount\": 1", "\"OpponentCount\": 2", "Arena1: CarSeriesData.Slot3: OpponentDistances"},
    {"vehicles", "\"Vehicle_UI\": \"bundle", R"("UnlockArenaIndex": "Arena2", "Vehicle_UI": "bundle)",
     "iaps_chests.json: ChestGoldKey: Reward: RandomRewards: no car of Class_A is unlocked at Arena1"},
    {"vehicles", "\"SortIndex\": 2", "\"SortIndex\": 1", "vehicles.json: Car_002: SortIndex"},
    {"vehicles", "\"VehicleStats\"", R"("MaxRank": 4, "VehicleStats")", "Car_001: MaxRank"},
    {"vehicleclasses", "\"RankMaxLevels\": [4, 7, 10]", "\"RankMaxLevels\": [4, 7, 11]",
     "Car_001: VehicleStats: must reach"},
    {"vehicleclasses", "\"FuelRefillPrice\"", R"("FuelRefillTimeMinutes": 0, "FuelRefillPrice")",
     "Class_C: FuelRefillTimeMinutes"},
    {"vehicleitems", "\"Id\": 2,", "\"Id\": 99,", "Color 99: balance/currencies.json has no 2099"},
    {"iap/iaps_scpacks", "\"Price\"", R"("HasDifferentPricePerPurchase": true, "Price")", "SCPack1: PricePerPurchase"},
    {"iap/iaps_scpacks", "\"Fix\"", "\"FullRandom\"", "SCPack1: SeedType"},
    {"battlepass", "", R"([{"FirstSeasonMonth": {"Year": 2026, "Month": 1, "Day": 1}}])", "Rewards: must not be empty"},
    {"battlepass", "\"Month\": 1,", "\"Month\": 13,", "FirstSeasonMonth: is no date"},
    {"leaguetiers", "\"Rewards\"", R"("GroupMemberCount": 0, "Rewards")", "Tier1: GroupMemberCount"},
    {"freecoinvideos", "\"Arena2\"", "\"Arena3\"", "freecoinvideos.json: ArenaType"},
    {"missions/vehiclemissions", "", R"([{"Rewards1": ["1 Soft"]}])",
     "vehiclemissions.json: [0]: Tasks: must not be empty"},
    {"missions/vehiclemissions", "", R"([{"Tasks": {"WinXRace": [0]}}])", "Tasks[WinXRace]: needs targets"},
    {"missions/dailymissions", "\"IsReplaceMission\": true", R"("Tasks": {"WinXRace": [1]})",
     "[4]: Tasks: the earlier missions could use up"},
};

// A spoiled spot need not be where the error appears: giving time zone 9 the place of 1 is
// reported as "1 is missing", and a later unlock arena for a car shows up in the chest offers.
TEST(DataBase, RefusesBadDataWithFileRecordAndField) {
    for (const auto& [asset, from, to, problem] : BadDataCases) {
        // Each case starts again from the intact files, so the one change is the only thing that
        // can be refused.
        const BalanceFiles files = test::DataFiles({{fmt::format("balance/{}.json", asset), from, to}});
        EXPECT_THAT(ProblemsOf([&] { DataBase{files}; }), HasSubstr(problem));
    }
}

TEST(DataBase, RefusesABadWorksheetWithFileAndRow) {
    // Rows count from 1 with the header included, so the open quote in the second text is in row
    // 3. The unquoted comma in "one, two" makes four cells for three columns. A text with only an
    // FR cell is refused because EN is required. The last case shows that IDs are compared across
    // worksheets.
    for (const auto& [csv, problem] : std::vector<std::pair<std::string, std::string>>{
             {"ID,Change,English\n", "row 1: \"English\" is no column"},
             {"ID,Change,EN\nA,,one, two\n", "row 2: more cells than columns"},
             {"ID,Change,EN\nA,,a\nB,,\"open\n", "row 3: a quote is never closed"},
             {"ID,Change,EN\nA,,\xFF\n", "row 2: this is not UTF-8"},
             {"ID,Change,EN,FR\nA,,,un\n", "row 2: a text needs an ID and an EN cell"},
             {"ID,Change,EN\nTime_day,,night\n", "row 2: Time_day has another English text in texts/GUI.csv"},
         }) {
        // No search text is given, so this adds a worksheet next to the real ones and leaves those
        // unchanged.
        const BalanceFiles files = test::DataFiles({{"texts/Zoo.csv", "", csv}});
        EXPECT_THAT(ProblemsOf([&] { DataBase{files}; }), HasSubstr("texts/Zoo.csv: " + problem));
    }
}

}  // namespace

}  // namespace vx
