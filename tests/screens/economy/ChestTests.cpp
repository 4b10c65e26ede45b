/*
 * Covers the chests from their described contents to the opening show and the server's ledger. The
 * plain tests call the describing and counting functions directly. The Chests fixture plays the
 * game through scripted clicks: some tests put made-up contents straight into the show, others
 * open real chests and compare the player's money with what the server's answers granted. Lost or
 * slow replies, double clicks and refused requests are played as well, because none of them may
 * grant a chest twice or show one that was not given.
 */
#include "base/Files.h"
#include "data/economy/ChestData.h"
#include "screens/economy/chests/ChestContents.h"
#include "screens/economy/chests/UIChestOpenMenu.h"
#include "tests/screens/economy/EconomyTest.h"
#include "tools/drive/script/Targets.h"

namespace vx {
namespace {

using enum CurrencyType;

class Chests : public test::EconomyTest {
protected:
    // Takes the index that the main menu's uiChests use; the slot's value is one higher, so index
    // 0 is slot 1.
    static Ref<ChestSaveData> Slot(int index) { return UserManager::Me()->GetChest(static_cast<ChestSlot>(index + 1)); }
    void ShowDetails(int index) {
        Play(fmt::format("click UIMainMenu/uiChests[{}]/btnSpeedUp\nwait UIChestInfoPopup", index));
    }
    // Opens only the show. No server command is sent, so the contents are never added to what the
    // player holds.
    void ShowChest(Reward contents) {
        UIController::Instance()->ShowChestOpenMenu({ChestType::Gold, ArenaType::Arena3, std::move(contents)});
    }
};

RandomReward Table(int mostItems, std::vector<DropChance> chances) {
    return {.MaxItemCount = mostItems, .Chances = std::move(chances)};
}

TEST(ChestContents, GivesTheRangeOfTheLastEntryOfACurrency) {
    // Soft stands in two tables. The later entry replaces the earlier one, giving 100 to 250 and
    // not the sums 105 to 256. Equal ends, as for the bronze key, are written as a single number,
    // and a currency that is missing counts as x0.
    const ComplexReward contents{
        .RandomRewards = {Table(1, {{Soft, 1, 5, 6}, {CarKeyBronze, 1, 2, 2}}), Table(1, {{Soft, 1, 100, 250}})}};
    EXPECT_EQ(ChestContents::DescribeCurrency(contents, Soft), "x100 - x250");
    EXPECT_EQ(ChestContents::DescribeCurrency(contents, CarKeyBronze), "x2");
    EXPECT_EQ(ChestContents::DescribeCurrency(contents, CarKeyGold), "x0");
}

TEST(ChestContents, CountsItemsAsARangeOnlyWhenNoneMayDrop) {
    ComplexReward contents;
    EXPECT_EQ(ChestContents::DescribeItems(contents), "x0");
    contents.GuaranteedRewards = {Table(1, {{RandomVehicleItemBluePrintEpic}})};
    contents.RandomRewards = {Table(2, {{RandomVehicleItemBluePrintCommon}})};
    // One guaranteed item and two random ones make a fixed 3.
    EXPECT_EQ(ChestContents::DescribeItems(contents), "x3");
    // Now both random draws may come up empty, so the lower end falls to the guaranteed 1 while
    // the upper stays 3.
    contents.RandomRewards[0].Chances.push_back({RandomVehicleItemBluePrintNone});
    EXPECT_EQ(ChestContents::DescribeItems(contents), "x1 - x3");
}

TEST(ChestShow, SendsOutIconsByTheAmount) {
    // The number of icons does not rise steadily with the amount: 99 sends out 35, but 100 only
    // 25. The pairs 19 and 20, and 99 and 100, pin down both sides of a change.
    for (auto [amount, icons] : {std::pair{19, 19}, {20, 20}, {99, 35}, {100, 25}, {90000, 60}})
        EXPECT_EQ(UIChestOpenMenu::FlyingIconCount(amount), icons) << amount;
}

TEST_F(Chests, AClickFinishesARevealAndTheNextOneMovesOn) {
    Play("menu");
    const auto car = UserManager::Me()->GetSelectedVehicle();
    ShowChest({{{Soft, 100}}, {{car->Type, 1}}, {{VehicleItemType::Wheel, 3, 1}}});
    // The coin bar ends at the amount held and starts below it by the reward: 25,000 - 100 =
    // 24,900. The click during the count must jump to 25,000 without moving on, which is why x2 is
    // still expected afterwards.
    Play(R"(expect UIChestOpenMenu/txtChestName Gold chest
            click UIChestOpenMenu/btnTap
            click UIChestOpenMenu/btnTap
            run 1.2
            expect UIChestOpenMenu/txtRemainingCount x2
            expect UIChestOpenMenu/uiChestReward/pb 24,900
            click UIChestOpenMenu/btnTap
            expect UIChestOpenMenu/uiChestReward/pb 25,000
            click UIChestOpenMenu/btnTap
            run 0.5
            expect UIChestOpenMenu/txtRemainingCount x2

            click UIChestOpenMenu/btnTap
            wait UIChestOpenMenu/goLeaguePerk 2
            expect UIChestOpenMenu/uiChestRewardBlueprint/pb 1/25
            expect UIChestOpenMenu/uiChestRewardBlueprint/pb 2/25
            run 1
            click UIChestOpenMenu/btnTap
            expect UIChestOpenMenu/txtRemainingCount x0
            click UIChestOpenMenu/btnTap
            click UIChestOpenMenu/btnTap
            wait UIChestOpenMenu/goClose 2
            run 0.5
            click UIChestOpenMenu/btnTap
            wait-gone UIChestOpenMenu 1)");
}

TEST_F(Chests, ShowTheLeagueBonusOnlyWhereTheTierGivesOne) {
    Play("menu");
    const auto league = UserManager::Me()->GetLeagueSaveData();
    const auto car = UserManager::Me()->GetSelectedVehicle();
    for (auto [tier, bonus] : {std::pair{LeagueTier::Tier1, ""}, {LeagueTier::Tier3, "+10%"}}) {
        // Changed in the local save data only, which is enough because the show is opened without
        // the server.
        league->ActualTier = tier;
        ShowChest({{}, {{car->Type, 1}}, {}});
        Play("click UIChestOpenMenu/btnTap\nwait UIChestOpenMenu/uiChestRewardBlueprint 3\nrun 1.5");
        const auto perk = drive::FindTarget("UIChestOpenMenu/goLeaguePerk");
        EXPECT_EQ(perk != nullptr, *bonus != 0) << static_cast<int>(tier);
        if (perk) Play(fmt::format("expect UIChestOpenMenu/txtLeaguePerk {}", bonus));
        // Closed by hand so that the next tier starts with a new panel and not with the badge of
        // this one.
        UIController::Instance()->ClosePanel<UIChestOpenMenu>();
        Play("run 0.5");
    }
}

TEST_F(Chests, AnEmptyOneCanBeClosed) {
    Play("menu");
    // With nothing to reveal, the first tap has to lead directly to the closing state; otherwise
    // the player could not leave.
    ShowChest({});
    Play(R"(click UIChestOpenMenu/btnTap
            wait UIChestOpenMenu/goClose 3
            expect UIChestOpenMenu/txtRemainingCount x0
            click UIChestOpenMenu/btnTap
            wait-gone UIChestOpenMenu 1)");
}

TEST_F(Chests, GemsOpenOneAtOnceThoughTheReplyIsLostAndTheShowIsLeft) {
    Play("menu");
    ShowDetails(1);
    // Worked out before the click, while the slot still holds its chest and its remaining time.
    const int price =
        ChestData::GetSpeedUpPrice(Slot(1)->GetRemainingTime(ServerManager::Now())).GetCurrencyAmount(Hard);
    // Has to listen before the chest is opened, because it adds up only the answers that come
    // later.
    const auto found = WatchChests();
    // The first reply is lost, so the client must still learn the result. The single presentation,
    // and the price taken off once below, show that the chest was not bought twice.
    Play("server drop-replies 1\nclick UIChestInfoPopup/btnSpeedUpOtherOpening\nclick UIChestOpenMenu/btnTap\nrun 0.8");
    EXPECT_EQ(LeaveRewards(), 1);
    EXPECT_FALSE(Slot(1)->HasChest());
    EXPECT_FALSE(IsOpen<UIChestInfoPopup>());
    ExpectLedger(25000 + found->GetCurrency(Soft), 600 - price + found->GetCurrency(Hard));
}

TEST_F(Chests, AnUnlockedOneOpensOnceThoughItsReadyButtonIsClickedTwice) {
    Play("menu\nskip 1d\nwait UIMainMenu/uiChests[1]/btnReady 2");
    const auto found = WatchChests();
    // The button is kept and pressed directly, so the second press does not depend on the script
    // finding it again.
    const auto button = drive::FindTarget("UIMainMenu/uiChests[1]/btnReady")->GetComponent<UIButton>();
    // With a reply that takes a second, the second press, 0.1 seconds after the first, falls while
    // the first request is still under way.
    Play("server delay 1s");
    for (int i = 0; i < 2; ++i) {
        button->SimulateClick();
        Play("run 0.1");
    }
    EXPECT_EQ(LeaveRewards(), 1);
    EXPECT_FALSE(Slot(1)->HasChest());
    Play("server delay 0s");
    // Waiting out the time costs no gems, so 600 changes only by what the chest held.
    ExpectLedger(25000 + found->GetCurrency(Soft), 600 + found->GetCurrency(Hard));
}

TEST_F(Chests, TheDetailsFollowWhichOthersAreUnlocking) {
    Play("menu");
    // The chest that unlocks offers its own speed-up, and nothing of the pass.
    ShowDetails(1);
    Play(R"(wait UIChestInfoPopup/goUnlockInProgress 0
            wait-gone UIChestInfoPopup/goUnlockInProgressGetBattlePass 0
            key Escape
            wait-gone UIChestInfoPopup)");

    // One that waits behind it is shown what is in the way, and the pass that would let it unlock beside.
    Play(R"(click UIMainMenu/uiChests[2]/btnOpen
            wait UIChestInfoPopup/goUnlockInProgressGetBattlePass
            wait UIChestInfoPopup/goUnlockInProgress 0
            wait-gone UIChestInfoPopup/goUnlockOkay 0
            expect UIChestInfoPopup/txtTimeLabel Your other chest opens in)");
    // Looking at the details must not start the unlocking.
    EXPECT_FALSE(Slot(2)->Started);

    // Bought, the pass turns the offer into the start.
    Play(R"(click UIChestInfoPopup/btnGetBattlePass
            click UISpecialOffer_BattlePass/btnBuy
            click SimulatedPurchase/btnAccept
            ledger
            wait UIChestInfoPopup/goUnlockOkay
            wait-gone UIChestInfoPopup/goUnlockInProgress 0
            wait-gone UIChestInfoPopup/goUnlockInProgressGetBattlePass 0
            click UIChestInfoPopup/btnStartUnlock
            click SimulatedAd/btnCancel
            click UIGeneralInfoPopup/btnClose
            run 0.5)");
    // The advertisement was cancelled, so the press on the start button has changed nothing; the
    // next press lets it run to its end.
    EXPECT_FALSE(Slot(2)->Started);
    Play("click UIChestInfoPopup/btnStartUnlock\nwait SimulatedAd\nwait-gone SimulatedAd\nwait-gone UIChestInfoPopup");
    // Both unlock at the same time, which the pass allows.
    EXPECT_TRUE(Slot(1)->IsOpeningInProgress(ServerManager::Now()));
    EXPECT_TRUE(Slot(2)->IsOpeningInProgress(ServerManager::Now()));
    // Starting an unlock grants nothing yet, so no presentation may appear.
    EXPECT_EQ(LeaveRewards(), 0);
    Play("wait UIMainMenu/uiChests[2]/btnSpeedUp 1");
}

TEST_F(Chests, OnlyOneThatTheServerOpensIsReported) {
    // Reads the whole report file again at each call. Entries stay in it, so the refused opening
    // has to be checked before a successful one adds its own.
    const auto isReported = [](std::string_view words) {
        return Files::ReadText(Files::DataFolder() / "standins" / "reports.jsonl").find(words) != std::string::npos;
    };
    Play("menu");
    // The server knows it from another arena, and refuses.
    Slot(0)->ArenaType = ArenaType::Arena1;
    Play("click UIMainMenu/uiChests[0]/btnReady\nrun 1");
    EXPECT_EQ(LeaveRewards(), 0);
    EXPECT_FALSE(isReported("open_chest"));

    // The restart loads the chest from the server again and so drops the changed arena; the same
    // press now succeeds.
    Play("restart\nmenu\nclick UIMainMenu/uiChests[0]/btnReady");
    EXPECT_EQ(LeaveRewards(), 1);
    EXPECT_TRUE(isReported(R"("chestType":"Bronze")"));
}

TEST_F(Chests, APromisedOneWithNoArenaShowsThePlayersHighest) {
    Play("menu");
    // This chest was never given: it lies in no slot and has no arena, so the popup has to fall
    // back on the player's own and offer no unlocking.
    UIController::Instance()->ShowPanel<UIChestInfoPopup>(
        {MakeRef<ChestSaveData>(0, ChestSlot::None, ChestType::Gold), nullptr, true});
    Play(R"(expect UIChestInfoPopup/txtArenaNumber Arena 6
            wait-gone UIChestInfoPopup/goUnlockInProgress 0
            wait-gone UIChestInfoPopup/goUnlockOkay 0)");
}

TEST_F(Chests, TheFreeOnesOpenAndComeBack) {
    Play("menu");
    for (int i = 0; i < 2; ++i) {
        Play("click UIMainMenu/dailyChests");
        EXPECT_EQ(LeaveRewards(), 1);
        // The new log-in reads the state from the server, so a chest that was only marked as taken
        // locally would show up again.
        Play("restart\nmenu");
    }
    // With neither back, the server refuses the press, and nothing is granted.
    Play("wait-gone UIMainMenu/dailyChests/goHave 2\nclick UIMainMenu/dailyChests");
    EXPECT_EQ(LeaveRewards(), 0);
    Play("skip 1d\nwait UIMainMenu/dailyChests/goHave 2");

    const auto weekly = UserManager::Me()->GetChest(ChestSlot::DailyLoginPremium);
    // The open button is used only after the required number of videos, each confirmed against the
    // ledger.
    for (int i = 0; i < weekly->GetFreeChestData()->NeededVideoCount; ++i)
        Play("click UIMainMenu/weeklyChest/btnWatch\nwait SimulatedAd\nwait-gone SimulatedAd\nrun 0.5\nledger");
    Play("click UIMainMenu/weeklyChest/btnOpen");
    EXPECT_EQ(LeaveRewards(), 1);
    // After opening, the chest is closed for now but ready again in 7 days. The later time is
    // passed in as an argument, so the clock need not be moved.
    EXPECT_FALSE(weekly->IsReadyToOpen(ServerManager::Now()));
    EXPECT_TRUE(weekly->IsReadyToOpen(ServerManager::Now().AddDays(7)));
}

}  // namespace
}  // namespace vx
