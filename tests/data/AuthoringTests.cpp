/*
 * Exercises the editing side of the texts: worksheets in a folder are loaded into a GameBalance,
 * and single rows are written back to the CSV files. One sheet type can span several files, here
 * GUI.csv and GUI.Shop.csv. The fixture gives each test its own folder, so edits do not leak
 * between tests.
 */
#include "data/authoring/GameBalanceLoader.h"
#include "tests/support/TestSupport.h"

namespace vx {

namespace {

using enum LocalizationSheetType;

class Authoring : public testing::Test {
protected:
    // The members are built before this body runs, so the Spreadsheet exists before its files do
    // and must look for them when it is used.
    Authoring() {
        Files::Write(folder / "GUI.csv", "ID,Change,EN,DE\nYes,,Yes,Ja\n");
        Files::Write(folder / "GUI.Shop.csv", "ID,Change,EN\nBuy,,Buy\nSell,,Sell\n");
    }

    // Must stay above spreadsheet, whose initializer takes this path.
    test::TempDir folder;
    Spreadsheet spreadsheet{folder.Path()};
    GameBalance balance;
};

TEST_F(Authoring, LoadsEveryReadableWorksheetAgainAndAgain) {
    const test::LogCapture log;
    // Cars has no worksheet, which makes the result false, yet GUI must still be loaded.
    EXPECT_FALSE(GameBalanceLoader::LoadAll(spreadsheet, balance, {Cars, GUI}));
    const Balance_Localization& texts = balance.localization;
    EXPECT_EQ(texts.Localize({"Yes"}, LanguageType::DE, true), "Ja");
    // The placeholder tells a missing language, as Buy has no DE cell, from an unknown ID such as
    // No. With false as last argument the answer is an empty text.
    EXPECT_EQ(texts.Localize({"Buy"}, LanguageType::DE, true), "UNLOCALIZED_LANG_Buy");
    EXPECT_EQ(texts.Localize({"No"}, LanguageType::EN, true), "UNLOCALIZED_ITEM_No");
    EXPECT_EQ(texts.Localize({"No"}, LanguageType::EN, false), "");

    EXPECT_TRUE(GameBalanceLoader::LoadAll(spreadsheet, balance, {None, GUI}));
    // Loading again replaces rows: Yes, Buy and Sell stay three.
    EXPECT_EQ(texts.items.Count(), 3);
    EXPECT_TRUE(GameBalanceLoader::LoadAll(Spreadsheet("content/texts"), balance, GameBalanceLoader::GetSheets()));
}

TEST_F(Authoring, WritesRowsWhereTheyBelong) {
    EXPECT_TRUE(spreadsheet.UpdateLocalizationInformationOnSheet({{"Buy"}, GUI, {"Buy, now", "Acheter"}}));
    EXPECT_TRUE(spreadsheet.AppendToSheet({{"No"}, GUI, {"No"}}));
    // Row 2 is the first below the header, so this overwrites Yes; A1 is the header itself and is
    // refused.
    EXPECT_TRUE(spreadsheet.WriteToSheet({{"Sure"}, GUI, {"Sure"}}, "A2"));
    EXPECT_FALSE(spreadsheet.WriteToSheet({{"Sure"}, GUI, {"Sure"}}, "A1"));
    EXPECT_EQ(Files::ReadText(folder / "GUI.csv"), "ID,Change,EN,DE\nSure,x,Sure\nNo,x,No\n");
    // Buy is found in the second file, which gains an FR column for the new text. A cell with a
    // comma is quoted, and Sell stays unmarked.
    EXPECT_EQ(Files::ReadText(folder / "GUI.Shop.csv"), "ID,Change,EN,FR\nBuy,x,\"Buy, now\",Acheter\nSell,,Sell\n");

    const test::LogCapture log;
    EXPECT_FALSE(spreadsheet.UpdateLocalizationInformationOnSheet({{"Pip"}, Cars, {"Pip"}})) << "and gives up";
}

TEST_F(Authoring, FindsTheLevelAboveATotal) {
    balance.xp.Levels = {{1, {1, 100}}, {2, {2, 300}}};
    for (const auto& [xp, level, progress] : {std::tuple{0, 1, -0.5f}, {100, 2, 0.0f}, {300, 999, 0.0f}}) {
        // The level is the first whose XP lies above the total: 100 is no longer below 100, so it
        // gives level 2, and past the last one the answer is 999.
        EXPECT_EQ(balance.xp.GetLevel(xp), level) << xp;
        EXPECT_EQ(balance.xp.GetLevelProgress(xp), progress) << xp;
    }
}

}  // namespace

}  // namespace vx
