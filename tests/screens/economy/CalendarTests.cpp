/*
 * Plays through three jumps of the calendar and checks that daily offers return and that the
 * season changes only with the month. Before a jump UseUpTheDay spends the offers, because a
 * renewal could not be told from an offer that was never used. After it ExpectANewDay looks for
 * the same offers in their fresh state and counts the monthly card's messages. The card is bought
 * first, since those messages depend on it.
 */
#include "data/GeneralData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/WeeklyRewardData.h"
#include "tests/screens/economy/EconomyTest.h"

namespace vx {
namespace {

class Calendar : public test::EconomyTest {
protected:
    static Ref<WeeklyRewardSaveData> TodaysSale() {
        // One reading of the clock serves both calls, so the seed and the save data cannot fall on
        // different sides of midnight.
        const DateTime now = ServerManager::Now();
        return UserManager::Me()->GetWeeklyRewardSaveData(WeeklyRewardData::GetActualSeed(now), now);
    }
    // Counts by title, because messages from earlier jumps stay in the list; callers compare the
    // number before and after.
    static int CardMessages() {
        return static_cast<int>(std::ranges::count_if(UserManager::Me()->GetMessages(), [](const auto& message) {
            return message->Title == "MonthlyCard_message_title";
        }));
    }

    /// Takes, with the player's own clicks, what each day gives once: the free-coins videos, a step of the sale, the
    /// missions' skip and a deal.
    void UseUpTheDay() {
        Play("click UITopBar/btnFreeCoins\nwait UIFreeGoldPopup");
        while (UserManager::Me()->GetFreeVideoRemainingCount(ServerManager::Now()) > 0) {
            Play("click UIFreeGoldPopup/btnVideo");
            ASSERT_EQ(LeaveRewards(), 1);
        }
        Play("expect UIFreeGoldPopup/txtVideosLeft Videos left today: 0\nkey Escape\nwait-gone UIFreeGoldPopup");

        Play("click UIMainMenu/btnWeeklySale\nwait UIWeeklyRewardMenu");
        // The first step of the sale costs either a video or a currency, and the price decides
        // which button its card offers.
        const bool isVideo = TodaysSale()->GetWeeklyRewardData()->Infos.front().Price.IsVideo();
        Play(fmt::format("click UIWeeklyRewardMenu/cardParents[0]/{}", isVideo ? "btnVideo" : "btnBuy"));
        ASSERT_EQ(LeaveRewards(), 1);
        EXPECT_EQ(TodaysSale()->ActualIndex, 1);
        Play("click UITopBar/goBack\nwait-gone UIWeeklyRewardMenu");

        Play(R"(click UIMainMenu/btnMissions
                click UIMissionsMenu/btnSkip
                wait-gone UIMissionsMenu/btnSkip
                expect UIMissionsMenu/txtDailyMissionsDesc Claimed today: 0/3 · Skips left: 0
                ledger
                key Escape
                wait-gone UIMissionsMenu)");

        // The shop is dragged sideways first to bring the blueprint cards within reach of the
        // click.
        Play(
            "click UITopBar/btnHC\nrun 0.5\ndrag UIShopMenu/uiChests[0] -1500 0\nclick "
            "UIShopMenu/uiBlueprints[0]/buttonBuy");
        Play("click UICarUpgradePopup/" + DealButton(TodaysDeal()));
        ASSERT_EQ(LeaveRewards(), 1);
        // Buying raises the price of the next one from 10 to 15, and ExpectANewDay waits for it to
        // be 10 again.
        Play(R"(key Escape
                wait-gone UICarUpgradePopup
                expect UIShopMenu/uiBlueprints[0]/buttonBuy 15
                click UITopBar/goBack
                wait-gone UIShopMenu)");
    }

    /// All that `UseUpTheDay` took is there again, and the monthly card has paid for the days between in one message.
    void ExpectANewDay(int messagesBefore) {
        Play(fmt::format(R"(click UITopBar/btnFreeCoins
                            expect UIFreeGoldPopup/txtVideosLeft Videos left today: {}
                            key Escape
                            wait-gone UIFreeGoldPopup)",
                         GeneralData::GetData()->FreeCoinVideoPerDay));
        EXPECT_EQ(TodaysSale()->ActualIndex, 0);
        Play(R"(click UIMainMenu/btnMissions
                expect UIMissionsMenu/txtDailyMissionsDesc Claimed today: 0/3 · Skips left: 1
                key Escape
                wait-gone UIMissionsMenu
                click UITopBar/btnHC
                expect UIShopMenu/uiBlueprints[0]/buttonBuy 10
                click UITopBar/goBack
                wait-gone UIShopMenu
                ledger)");
        // Exactly one more, also after the jumps of 7 and 9 days: the days between are paid
        // together and not in a message apiece.
        EXPECT_EQ(CardMessages(), messagesBefore + 1);
    }
};

TEST_F(Calendar, ANewDayWeekAndMonthRenewWhatEachGivesOnce) {
    Play(R"(menu
            click UITopBar/btnFreeCoins
            click UIFreeGoldPopup/btnMonthlyCard
            click SimulatedPurchase/btnAccept)");
    ASSERT_EQ(LeaveRewards(), 1);
    Play("key Escape\nwait-gone UIFreeGoldPopup");
    // Read before the first jump, so that the loop compares every later season with the starting
    // one.
    const int season = Season()->GetSeason();

    // From Wednesday noon: to Thursday, to the Thursday after and on into the next month.
    for (const auto& [jump, isNewSeason] : {std::pair{"1d", false}, {"7d", false}, {"9d", true}}) {
        UseUpTheDay();
        const int messages = CardMessages();
        Play(fmt::format("skip {}", jump));
        ExpectANewDay(messages);
        EXPECT_EQ(Season()->GetSeason(), isNewSeason ? season + 1 : season) << "after " << jump;
    }
    // Payment belongs to one season, so the new one starts unpaid, and its menu opens with the new
    // season's animation.
    EXPECT_FALSE(Season()->IsPaid);
    Play("click UIMainMenu/btnBattlePass\nwait UIBattlePassMenu/btnNewSeasonAnimClose");
}

}  // namespace
}  // namespace vx
