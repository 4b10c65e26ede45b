/*
 * Covers the ways in which a player gains or spends coins and gems: the shop, the daily sale, free
 * coins, the monthly card and the popups for missing money. The four suite names are aliases of
 * one fixture, so their tests share its helpers and its starting balance of 25,000 coins and 600
 * gems. A test usually reads an offer from the screen or the data, buys it through the script,
 * collects with LeaveRewards and compares the balance with what was shown. Expected totals are
 * therefore sums of that start and the offers taken.
 */
#include "data/GeneralData.h"
#include "data/economy/IAPData.h"
#include "data/economy/WeeklyRewardData.h"
#include "data/vehicles/VehicleData.h"
#include "tests/screens/economy/EconomyTest.h"

namespace vx {
namespace {

using enum CurrencyType;
using Shop = test::EconomyTest;
using Sale = test::EconomyTest;
using FreeCoins = test::EconomyTest;
using MissingMoney = test::EconomyTest;

TEST_F(Shop, GrantsWhatABundleShowsOnlyOncePaid) {
    // The cancelled purchase has to leave the gems at 600. The second one loses a server reply on
    // its way and must still pay out exactly once, which makes 25,000 + 2,000 coins and 600 + 160
    // gems.
    Play(R"(menu
            click UITopBar/btnHC
            expect UIShopMenu/uiBundles[0]/rewardTemplate[0] 160 Gems
            expect UIShopMenu/uiBundles[0]/rewardTemplate[1] 2,000 Coins
            click UIShopMenu/uiBundles[0]/buttonBuy
            click SimulatedPurchase/btnCancel
            click UIGeneralInfoPopup/btnClose
            run 0.5
            expect UITopBar/txtHC 600
            ledger
            click UIShopMenu/uiBundles[0]/buttonBuy
            server drop-replies 1
            click SimulatedPurchase/btnAccept)");
    EXPECT_EQ(LeaveRewards(), 1);
    ExpectLedger(27000, 760);
}

TEST_F(Shop, SellsCoinsOnceForADoubleClickAndChestsFromTheirDetails) {
    // The server's delay of one second keeps the first purchase pending while the second click
    // arrives, which is the case this test needs.
    Play("menu\nclick UITopBar/btnSC\nexpect UIShopMenu/uiPacks[1]/uiReward 2,750\nserver delay 1s");
    // The button is fetched once and clicked directly, so that the second click reaches it
    // whatever the first one has brought up. Child 1 of the coins tab is the pack whose 2,750
    // coins were checked above.
    const auto button = UIController::Instance()
                            ->FindPanel<UIShopMenu>()
                            ->Owner()
                            ->FindDescendant("coinsTab")
                            ->Children()[1]
                            ->GetComponentInChildren<UIButton>();
    for (int i = 0; i < 2; ++i) {
        button->SimulateClick();
        Play("run 0.1");
    }
    EXPECT_EQ(LeaveRewards(), 1);
    // One sale gives 25,000 + 2,750 coins for 50 gems. A second one would leave 30,500 coins and
    // 500 gems.
    Play("server delay 0s\nexpect UITopBar/txtSC 27,750\nexpect UITopBar/txtHC 550");

    // The watch has to be set before the chest is bought, since its contents are random and become
    // part of the expected balance.
    const auto found = WatchChests();
    Play("click UIShopMenu/btnTabs[1]\nclick UIShopMenu/uiChests[0]/buttonBuy\nclick UIChestInfoPopup/btnBuy");
    EXPECT_EQ(LeaveRewards(), 1);
    // The chest costs 80 of the 550 gems left. What it contained is added on top, as it may hold
    // coins and gems itself.
    ExpectLedger(27750 + found->GetCurrency(Soft), 470 + found->GetCurrency(Hard));
}

TEST_F(Shop, ShowsThePriceOfTheNextPurchase) {
    Play("menu\nclick UITopBar/btnHC\nexpect UIShopMenu/uiBlueprints[0]/buttonBuy 10");
    // Buys past the shop's own button while the shop is open, so the price on screen has to follow
    // the user's data: 10 gems for this purchase, 15 for the next.
    UserManager::Me()->BuyIAP(IAPData::GetData(IAPType::BluePrintC));
    EXPECT_EQ(LeaveRewards(), 1);
    Play("expect UIShopMenu/uiBlueprints[0]/buttonBuy 15\nexpect UITopBar/txtHC 590");
}

TEST_F(Shop, TheDailyDealLeadsToItsCarAndGrantsWhatItShows) {
    // The shop asks for the day's deals as it opens.
    Play("menu\nclick UITopBar/btnHC\nrun 0.5\nexpect UIShopMenu/uiBlueprints[0]/buttonBuy 10");
    // Reads the deal only after the shop has been opened, and keeps it to compare the screen and
    // the payout with.
    const VehicleReward shown = TodaysDeal();
    const auto car = UserManager::Me()->GetVehicle(shown.VehicleType);
    // Taken before the purchase, because the car's amount changes in place when the deal is paid
    // out.
    const int blueprints = car->BlueprintAmount;

    // The deal's button does not buy at once but opens the popup of the car concerned, and the
    // purchase is made there. The chests are dragged aside first to get at the blueprints.
    Play(fmt::format(R"(expect UIShopMenu/uiBlueprints[0]/txtAmount x{}
                        drag UIShopMenu/uiChests[0] -1500 0
                        click UIShopMenu/uiBlueprints[0]/buttonBuy
                        expect UICarUpgradePopup/txtCarName {}
                        click UICarUpgradePopup/{})",
                     shown.BlueprintAmount, car->GetVehicleData()->GetName(), DealButton(shown)));
    EXPECT_EQ(LeaveRewards(), 1);
    EXPECT_EQ(car->BlueprintAmount, blueprints + shown.BlueprintAmount);
    // The deal took 10 gems, and the next one costs 15 on the same day. After a day the price is
    // back at 10, once the tab has been left and opened again.
    Play(R"(expect UITopBar/txtHC 590
            key Escape
            wait-gone UICarUpgradePopup
            expect UIShopMenu/uiBlueprints[0]/buttonBuy 15
            skip 1d
            click UIShopMenu/btnTabs[2]
            click UIShopMenu/btnTabs[1]
            expect UIShopMenu/uiBlueprints[0]/buttonBuy 10)");
}

// Buys the pass and then an arena pack from the shop's offers. A bought offer must not stay on
// sale.
TEST_F(Shop, DropsEachOfferThatIsBought) {
    Play(R"(menu
            click UITopBar/btnShop
            click UIShopMenu/battlePassTemplate/btnBuy
            click SimulatedPurchase/btnAccept
            wait-gone UIShopMenu/battlePassTemplate
            ledger
            click UIShopMenu/btnNextOffer
            run 1
            expect UIShopMenu/arenaTemplate[1]/uiRewards[1] 2,000 Coins
            click UIShopMenu/arenaTemplate[1]/btnBuy
            click SimulatedPurchase/btnAccept)");
    EXPECT_EQ(LeaveRewards(), 1);
    EXPECT_TRUE(Season()->IsPaid);
    Play("expect UIShopMenu/arenaTemplate[1]/txtOfferName Midtown Mile pack");
    // The whole gain comes from the pack, 2,000 coins and 160 gems. The pass only marks the season
    // as paid.
    ExpectLedger(27000, 760);
}

TEST_F(Shop, AnArenaPopupClosesAfterItsPack) {
    Play("show UISpecialOffer_Arena\nclick UISpecialOffer_Arena/btnBuy\nclick SimulatedPurchase/btnAccept");
    EXPECT_EQ(LeaveRewards(), 1);
    EXPECT_FALSE(IsOpen<UISpecialOffer_Arena>());
    EXPECT_FALSE(UserManager::Me()->IsArenaOfferAvailable(ArenaType::Arena5));
}

// Buys every step of one day's sale, checks that the next day starts a new one, and finally lets a
// day end while the menu is open.
TEST_F(Sale, IsBoughtStepByStepToItsEndAndBeginsAnewTheNextDay) {
    Play("menu\nclick UIMainMenu/btnWeeklySale\nwait UIWeeklyRewardMenu");
    const auto me = UserManager::Me();
    // Looks the row up by the current server time on each call, so after a skipped day it gives
    // another day's row. A row that is needed later must be kept in a variable, as sale and
    // expired are.
    const auto today = [&] {
        return me->GetWeeklyRewardSaveData(WeeklyRewardData::GetActualSeed(ServerManager::Now()), ServerManager::Now());
    };
    const auto sale = today();
    for (const WeeklyRewardInfo& step : sale->GetWeeklyRewardData()->Infos) {
        const Reward shown = step.GetReward(me->GetUserInfoForReward()).GetAllReward().value();
        // Held reads the balance at the time of the call, so the expected values have to be worked
        // out before the purchase. With 1,000 coins held, a price of 300 and a reward of 500,
        // 1,200 are expected.
        const auto after = [&](CurrencyType type) {
            return Held(type) + shown.GetCurrency(type) - step.Price.GetCurrencyAmount(type);
        };
        const std::pair expected{after(Soft), after(Hard)};
        // A step that is paid for by watching a video has a button of its own.
        Play(fmt::format("click UIWeeklyRewardMenu/cardParents[0]/{}", step.Price.IsVideo() ? "btnVideo" : "btnBuy"));
        // Stops the test here, since the later steps can't be reached without this one.
        ASSERT_EQ(LeaveRewards(), 1);
        // The bought card has to be gone before the next round, or its click could hit the step
        // that was just bought.
        Play("wait-gone UIWeeklyRewardMenu/cardParents[0]/cardTemplate[1] 2");
        EXPECT_EQ(std::pair(Held(Soft), Held(Hard)), expected) << "step " << sale->ActualIndex;
    }
    Play(R"(wait UIWeeklyRewardMenu/cardParents[0]/goInvalid 0
            click UITopBar/goBack
            skip 1d
            click UIMainMenu/btnWeeklySale
            wait UIWeeklyRewardMenu/cardParents[0]/goValid)");

    // A sale whose day ends while it is open sells nothing more.
    const auto expired = today();
    Play("skip 1d\nclick UIWeeklyRewardMenu/cardParents[0]/btnBuy\nrun 1\nledger");
    // The indexes start at 0 and go up with each step bought, so a sum of 0 means that neither the
    // old day's sale nor the new one has moved.
    EXPECT_EQ(expired->ActualIndex + today()->ActualIndex, 0);
    EXPECT_FALSE(IsOpen<UIGeneralInfoPopup>());
}

TEST_F(FreeCoins, EndAtTheDaysLimitInThePopupAndInTheShop) {
    // A cancelled ad must not use up one of the day's two videos, so the counter still shows 2
    // before the second try.
    Play(R"(menu
            click UITopBar/btnFreeCoins
            click UIFreeGoldPopup/btnVideo
            click SimulatedAd/btnCancel
            click UIGeneralInfoPopup/btnClose
            run 0.5
            expect UIFreeGoldPopup/txtVideosLeft Videos left today: 2
            ledger
            click UIFreeGoldPopup/btnVideo)");
    EXPECT_EQ(LeaveRewards(), 1);
    Play(R"(key Escape
            click UITopBar/btnSC
            click UIShopMenu/btnTabs[3]
            expect UIShopMenu/freeGoldPanel/uiReward 1,000 Coins
            click UIShopMenu/btnVideo)");
    EXPECT_EQ(LeaveRewards(), 1);
    // With no videos left the button must not open another ad. The limit is the day's, so after a
    // skipped day the counter is back at 2.
    Play(R"(expect UIShopMenu/txtVideosLeft Videos left today: 0
            click UIShopMenu/btnVideo
            run 0.5
            wait-gone SimulatedAd 0
            ledger
            skip 1d
            click UIShopMenu/btnTabs[2]
            click UIShopMenu/btnTabs[3]
            expect UIShopMenu/txtVideosLeft Videos left today: 2)");
    // One video was watched in the popup and one in the shop, 1,000 coins each, on top of 25,000.
    ExpectLedger(27000, 600);
}

TEST_F(FreeCoins, TheMonthlyCardPaysAtOnceAndByMessageAndCanBeRenewed) {
    Play("menu\nclick UITopBar/btnFreeCoins\nclick UIFreeGoldPopup/btnMonthlyCard\nclick SimulatedPurchase/btnAccept");
    EXPECT_EQ(LeaveRewards(), 1);
    // The card pays 200 gems at once, from 600 to 800. The restart a day later is there for the
    // message that is counted next.
    Play("expect UIFreeGoldPopup/txtValidUntil Days left: 30\nexpect UITopBar/txtHC 800\nskip 1d\nrestart\nmenu");
    const auto messages = UserManager::Me()->GetMessages();
    EXPECT_EQ(std::ranges::count_if(messages,
                                    [](const auto& message) { return message->Title == "MonthlyCard_message_title"; }),
              1);

    Play("click UITopBar/btnFreeCoins\nclick UIFreeGoldPopup/btnRenewMonthlyCard\nclick SimulatedPurchase/btnAccept");
    EXPECT_EQ(LeaveRewards(), 1);
    // Renewing adds to the time that is left instead of replacing it: 29 days remain after the
    // skipped one, and 30 more make 59.
    Play("expect UIFreeGoldPopup/txtValidUntil Days left: 59\nexpect UITopBar/txtHC 1,050");
}

TEST_F(MissingMoney, LeadsToWhatIsLacking) {
    Play("menu");
    const auto controller = UIController::Instance();
    // Each case is just beyond what the player holds. Where coins and gems are both lacking the
    // coins' popup comes first, gems alone bring up theirs, and a currency with no popup here
    // leads to the shop.
    for (const auto& [currencies, panel] : std::vector<std::pair<std::vector<CurrencyReward>, std::string>>{
             {{{Soft, 25001}, {Hard, 601}}, "UINotEnoughGoldPopup"},
             {{{Soft, 1}, {Hard, 601}}, "UINotEnoughGemPopup"},
             {{{Hard, 1}, {CarKeyGold, 9999}}, "UIShopMenu"}}) {
        controller->ShowNotEnoughMoneyPopup({.Currencies = currencies});
        Play(fmt::format("wait {0} 1\nkey Escape\nwait-gone {0} 1", panel));
    }
    // A price the player can pay must not open a popup at all.
    controller->ShowNotEnoughMoneyPopup({.Currencies = {{Soft, 1}}});
    Play("wait-gone UINotEnoughGoldPopup 1");
}

TEST_F(MissingMoney, OnlyBoughtCoinsRetryThePurchase) {
    Play("menu");
    const int coinsForAGem = GeneralData::GetData()->GoldCoinPrice;
    int retries = 0;
    // Asks for more coins than are held by exactly the given number, measured at the time of the
    // call. The callback only counts, so a retry spends nothing and the balances below stay
    // simple.
    const auto lack = [&](int coins) {
        UIController::Instance()->ShowNotEnoughMoneyPopup({.Currencies = {{Soft, Held(Soft) + coins}}},
                                                          [&] { ++retries; });
    };
    // The video's 1,000 coins cover this shortfall and close the popup, but earning them must not
    // retry the purchase.
    lack(1000);
    Play("click UINotEnoughGoldPopup/btnVideo");
    EXPECT_EQ(LeaveRewards(), 1);
    EXPECT_FALSE(IsOpen<UINotEnoughGoldPopup>());

    // Two gems fall one coin short, so a third is needed: at 100 coins a gem, 201 coins cost 3
    // gems, and 597 of 600 remain. Only the lacking coins are paid out, not the full worth of the
    // third gem.
    lack(2 * coinsForAGem + 1);
    Play("click UINotEnoughGoldPopup/btnConvert\nwait-gone UINotEnoughGoldPopup\nexpect UITopBar/txtHC 597\nledger");
    EXPECT_EQ(Held(Soft), 26000 + 2 * coinsForAGem + 1);

    // This would take 600 gems with 597 held, so the gem popup has to name the 3 that are missing.
    lack(600 * coinsForAGem);
    Play(R"(click UINotEnoughGoldPopup/btnConvert
            expect UINotEnoughGemPopup/uiReward 3 Gems
            click UINotEnoughGemPopup/btnShop
            wait UIShopMenu/uiBundles)");
    // The one retry is that of the conversion that went through. Neither the video nor the way to
    // the shop adds another.
    EXPECT_EQ(retries, 1);
}

}  // namespace
}  // namespace vx
