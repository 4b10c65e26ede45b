/*
 * Plays the battle pass and mission screens through input scripts, then compares what they show
 * with the user's saved state. Most tests first bring the player to the menu, act through the
 * screens, collect with LeaveRewards and then check the balance, the season or the mission row.
 * Mission tests read the day's mission from the data and win races that report progress for its
 * type, so they don't depend on which mission the day brings. One test builds a single pass level
 * from markup and needs no menu. Days and seasons pass only through the script's skip command, so
 * the order of the steps in a script matters.
 */
#include <set>

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "data/economy/BattlePassData.h"
#include "data/missions/MissionDifficultyData.h"
#include "screens/economy/pass/PassLevels.h"
#include "tests/screens/economy/EconomyTest.h"
#include "tests/ui/UITest.h"
#include "tools/drive/script/Targets.h"

namespace vx {
namespace {

using enum CurrencyType;

// Fixture for the pass screen. A season's first opening plays its introduction, so tests that look
// at the XP playback call SeeNewSeason from the menu first and open the screen again afterwards.
class BattlePass : public test::EconomyTest {
protected:
    /// Leaves the new season's show behind, so that the next opening plays the XP back.
    void SeeNewSeason() {
        // The introduction has to be closed before Escape is pressed, and the last wait makes sure
        // that the screen is gone before a caller clicks the menu's button again.
        Play(R"(click UIMainMenu/btnBattlePass
                wait UIBattlePassMenu/btnNewSeasonAnimClose
                wait-gone UITopBar/goBack 1
                key Escape
                wait-gone UIBattlePassMenu)");
    }
    // Looks for the tick loop among the sound sources below the SoundManager's owner and reports
    // whether the first match is playing. False also covers the case that no such source exists,
    // so a test should see true once before it relies on false.
    static bool IsTicking() {
        for (const auto& effect : SoundManager::Instance()->Owner()->GetComponentsInChildren<SoundAudioSource>())
            if (effect->type == SoundType::UITickLoop) return effect->GetComponent<SoundSource>()->IsPlaying();
        return false;
    }
};

// Collects a free reward, buys the pass with its level boost and collects the paid reward of the
// first level. The locked reward at index 5 must offer no collect button before the purchase.
TEST_F(BattlePass, PaysBothTracksOnceBought) {
    Play("menu");
    SeeNewSeason();
    Play(R"(click UIMainMenu/btnBattlePass
            run 2
            expect UIBattlePassMenu/txtCurrency 50/85
            expect UIBattlePassMenu/uiFreeReward[0]/uiReward 200 Coins
            wait UIBattlePassMenu/uiPassReward[5]/goLockedNoPass 0
            wait-gone UIBattlePassMenu/uiPassReward[5]/btnCollect 0
            click UIBattlePassMenu/uiFreeReward[0]/tagCollect)");
    EXPECT_EQ(LeaveRewards(), 1);
    // The boost promises level 15, so once it is bought the next level shown has to be 16. The
    // first level's paid reward can then be collected, though that level was reached before the
    // pass was bought.
    Play(R"(wait UIBattlePassMenu/uiFreeReward[0]/goRewarded 0
            click UIBattlePassMenu/btnPurchasePass
            expect UISpecialOffer_BattlePass/txtBoostToLevel Jump straight to level 15
            click UISpecialOffer_BattlePass/btnBoost
            click SimulatedPurchase/btnAccept
            wait-gone UISpecialOffer_BattlePass
            ledger
            run 2
            expect UIBattlePassMenu/txtNextLevel 16
            expect UIBattlePassMenu/uiPassReward[0]/uiReward 800 Coins
            click UIBattlePassMenu/uiPassReward[0]/btnCollect)");
    EXPECT_EQ(LeaveRewards(), 1);
    // The coins are the starting 25,000 plus 200 from the free track and 800 from the paid one.
    // The gems stay at 600, because the pass is paid for through the simulated purchase.
    ExpectLedger(26000, 600);

    Play(
        "skip 31d\nrestart\nmenu\nclick UIMainMenu/btnBattlePass\nexpect UIBattlePassMenu/txtNewSeasonAnimSeason "
        "Season 13");
    // Season() is asked again after the 31 days, so this reads the new season's row: a pass counts
    // only for the season it was bought in.
    EXPECT_FALSE(Season()->IsPaid);
}

// Leaves the screen while the XP is still being counted up, which is when the tick loop plays.
TEST_F(BattlePass, StopsTickingWhenLeftDuringThePlayback) {
    Play("menu");
    SeeNewSeason();
    Play("click UIMainMenu/btnBattlePass\nwait UITopBar/goBack 1");
    // Without this check the one after Escape would prove little, since IsTicking is also false
    // when the loop was never started.
    EXPECT_TRUE(IsTicking());
    Play("key Escape\nwait-gone UIBattlePassMenu");
    EXPECT_FALSE(IsTicking());
}

// Covers both ends of the playback: XP that stops just short of a level, and XP far beyond the
// last one.
TEST_F(BattlePass, PlaysBackNoFurtherThanTheXpHeld) {
    // The player starts with 50 XP, so 34 more make 84 of the 85 needed, one short of the next
    // level.
    Play("server grant BattlePassXP 34\nmenu");
    SeeNewSeason();
    // At 84 XP the reward at index 6 must not be collectable yet. The grant of 100,000 then
    // overshoots the whole pass: the label stays at 30 and the last reward, index 29, can be
    // collected.
    Play(R"(click UIMainMenu/btnBattlePass
            run 2
            expect UIBattlePassMenu/txtCurrency 84/85
            wait-gone UIBattlePassMenu/uiFreeReward[6]/btnCollect 0
            server grant BattlePassXP 100000
            restart
            menu
            click UIMainMenu/btnBattlePass
            run 2
            expect UIBattlePassMenu/txtNextLevel 30
            wait UIBattlePassMenu/uiFreeReward[29]/btnCollect 0)");
}

using PassLevel = UITest;

// A chest's contents take draws from the generator that rolls them, and so must not shift the other reward's roll.
TEST_F(PassLevel, PreviewsEachRewardAsTheServerRollsIt) {
    // The first level gets a silver chest on the free track and a random amount of 100 to 999
    // coins on the paid one. With a range that wide, a roll shifted by the chest's draws would
    // hardly match by chance.
    test::LoadDataBase({{"balance/battlepass.json", R"({"FreeReward": "200 Soft", "PassLicenseReward": "20 Hard"})",
                         R"({"FreeReward": "1 Silver", "PassLicenseReward":
                               {"RandomRewards": [{"MaxItemCount": 1, "Chances": ["100-999 Soft at 100"]}]}})"}});
    const auto level = Make<UIBattlePassLevelComponent>(R"(
        <Box class="UIBattlePassLevelComponent" size="256 600" x="0" y="0">
          <Use widget="PassCell" name="uiFreeReward" top="0"/>
          <Box name="goProgressbar"><Use widget="Bar" name="pbProgressToNextLevel"/></Box>
          <Box name="goLevelNotReached"/>
          <Box name="goLevelReached"/>
          <Text name="txtLevel"/>
          <Use widget="PassCell" name="uiPassReward" bottom="0"/>
        </Box>)");
    const BattlePassRewards& season = BattlePassData::GetData()->Rewards.at(0);
    // The same context goes into the preview and into the expected roll below, so a difference
    // between the two can't come from the player's arena.
    const UserInfoForReward context{.ArenaType = ArenaType::Arena3};
    level->Set(0, season, MakeRef<BattlePassSaveData>(), context);

    // The free cell stands before the paid one in the markup, and the checks below rely on that
    // order for indexes 0 and 1.
    const auto cells = level->Owner()->GetComponentsInChildren<UIBattlePassLevelRewardComponent>();
    ASSERT_EQ(cells.size(), 2u);
    // Joins all texts of a cell and puts a space after each one, so that a number can be matched
    // up to its end. For 345 the check looks for "345 ", which a text of "3450" does not contain.
    const auto shown = [](const Ref<UIBattlePassLevelRewardComponent>& cell) {
        std::string all;
        for (const auto& text : cell->Owner()->GetComponentsInChildren<Text>()) all += text->GetText() + " ";
        return all;
    };
    const int coins = season.Levels.at(0).GetPaidReward(context).Reward->GetCurrency(Soft);
    EXPECT_THAT(shown(cells[0]), testing::HasSubstr("Silver chest"));
    EXPECT_THAT(shown(cells[1]), testing::HasSubstr(FormatUtil::FormatNumber(coins, false) + " "));
}

using Missions = test::EconomyTest;

// Skips the second mission, then completes and claims the mission that takes its place.
TEST_F(Missions, OneIsSkippedForItsReplacementWhichIsCompletedAndClaimed) {
    Play(R"(menu
            click UIMainMenu/btnMissions
            expect UIMissionsMenu/txtDailyMissionsDesc Claimed today: 0/3 · Skips left: 1
            click UIMissionsMenu/btnSkip[1]
            wait-gone UIMissionsMenu/btnSkip
            ledger
            key Escape)");
    // The replacement is the last of the day's missions, and its progress is kept in a row of its
    // own, under the index that GetReplaceMissionIndex gives for the skipped slot 1. Mission and
    // row have to belong together, or the races would advance one and the loop would watch the
    // other.
    const MissionData mission = *DailyMissionData::GetActualMissions(ServerManager::Now()).back();
    const auto row = UserManager::Me()->GetDailyMissionSaveData(DailyMissionData::GetActualSeed(ServerManager::Now()),
                                                                DailyMissionData::GetReplaceMissionIndex(1));
    // Stops as soon as the row can be claimed. The limit of four races lets a mission that makes
    // no progress fail at the checks below instead of looping forever.
    for (int races = 0; races < 4 && !row->IsClaimable(); ++races)
        WinRace(ArenaType::Arena6, {{{mission.MissionType, static_cast<float>(mission.TargetValue) * 9}}});

    // The one that is furthest along comes first.
    Play(
        fmt::format("click UIMainMenu/btnMissions\nexpect UIMissionsMenu/txtDescription[0] {0}\nexpect "
                    "UIMissionsMenu/pb[0] {1}/{1}",
                    mission.GetDescription(), mission.TargetValue));
    // The races before this may have changed the season's XP, so the value is taken just before
    // the claim and only the claim's 40 are measured.
    const int xp = Season()->ActualXP;
    Play("expect UIMissionsMenu/reward1[0] 40\nclick UIMissionsMenu/btnClaim[0]");
    EXPECT_EQ(LeaveRewards(), 1);
    EXPECT_EQ(Season()->ActualXP, xp + 40);
    // The claim counts towards the three of the day, and the skip is used up. After a day has
    // passed, leaving the tab and coming back must show both counters fresh, without a restart.
    Play(R"(expect UIMissionsMenu/txtDailyMissionsDesc Claimed today: 1/3 · Skips left: 0
            wait-gone UIMissionsMenu/uiMissionTemplate[3] 0
            skip 1d
            click UIMissionsMenu/btnTabs[2]
            wait UIMissionsMenu/goAchievementComingSoon
            click UIMissionsMenu/btnTabs[0]
            expect UIMissionsMenu/txtDailyMissionsDesc Claimed today: 0/3 · Skips left: 1)");
}

// The pass button is highlighted from the start, the missions button only once a mission can be
// claimed.
TEST_F(Missions, TheMenuHighlightsTheButtonsWithRewardsToClaim) {
    Play(R"(menu
            wait UIMainMenu/goBattlePassClaimable 0
            wait-gone UIMainMenu/goMissionsClaimable 0)");
    const MissionData mission = *DailyMissionData::GetActualMissions(ServerManager::Now()).front();
    // The pass is not bought in this test, so a mission that needs it would not fit.
    ASSERT_FALSE(mission.NeedBattlePass);
    const auto row =
        UserManager::Me()->GetDailyMissionSaveData(DailyMissionData::GetActualSeed(ServerManager::Now()), 0);
    for (int races = 0; races < 4 && !row->IsClaimable(); ++races)
        WinRace(ArenaType::Arena6, {{{mission.MissionType, static_cast<float>(mission.TargetValue) * 9}}});
    // A new season's first level needs no XP, so it is all that is left to claim.
    Play(R"(wait UIMainMenu/goMissionsClaimable 3
            skip 31d
            restart
            menu
            click UIMainMenu/btnBattlePass
            click UIBattlePassMenu/btnNewSeasonAnimClose
            wait UITopBar/goBack 3
            run 7
            click UIBattlePassMenu/uiFreeReward[0]/btnCollect)");
    EXPECT_EQ(LeaveRewards(), 1);
    Play("key Escape\nwait-gone UIBattlePassMenu\nwait-gone UIMainMenu/goBattlePassClaimable 1");
}

TEST_F(Missions, TheMenusBannerCountsUpToTheTargetAtMost) {
    // Plays on until the banner has been away for a while, and gives what its bar showed meanwhile.
    const auto watchBanner = [this] {
        // Being a set, it keeps each text once, however many checks it stays on screen for.
        std::set<std::string> shown;
        // Starting from now gives the banner 3 seconds to appear for the first time before the
        // wait ends.
        double lastShown = Clock::RealTime();
        game.Driver().RunUntil(
            [&] {
                // The bar is looked up anew on each check, because the banner comes and goes while
                // the game runs.
                if (const auto bar = drive::FindTarget("UIMainMenu/uiMissionInProgress/pbProgress")) {
                    shown.insert(drive::TextOf(bar->Owner()));
                    lastShown = Clock::RealTime();
                }
                return Clock::RealTime() - lastShown > 3;
            },
            60);
        return shown;
    };
    Play("menu");
    const MissionData mission = *DailyMissionData::GetActualMissions(ServerManager::Now()).front();
    ASSERT_FALSE(mission.NeedBattlePass);
    const auto row =
        UserManager::Me()->GetDailyMissionSaveData(DailyMissionData::GetActualSeed(ServerManager::Now()), 0);
    // Runs on until the score is above the target, not merely claimable, because only a surplus
    // can show whether the banner stops in time. With a target of 5 one race reports 45, and the
    // banner should still end at 5/5.
    for (int races = 0; races < 4 && row->GetScore() <= mission.TargetValue; ++races)
        WinRace(ArenaType::Arena6, {{{mission.MissionType, static_cast<float>(mission.TargetValue) * 9}}});
    ASSERT_GT(row->GetScore(), mission.TargetValue);
    // The menu may have shown some of the row's progress between the races; it is to count up from nothing.
    watchBanner();
    row->LastScore = 0;

    Play("click UIMainMenu/btnRace\nwait UIArenaMenu\nkey Escape\nwait UIMainMenu");
    const std::set<std::string> shown = watchBanner();
    EXPECT_THAT(shown, testing::Contains(fmt::format("{0}/{0}", mission.TargetValue)));
    // Compares the numbers on both sides of the slash: 45/5 is past its target, 5/5 is not. A text
    // without a slash is compared with itself and so never counts as past.
    const auto isPastItsTarget = [](const std::string& count) {
        const size_t slash = count.find('/');
        return std::stoll(count.substr(0, slash)) > std::stoll(count.substr(slash + 1));
    };
    // This would also hold for an empty set. The check for the full count above is what proves
    // that the banner was seen.
    EXPECT_THAT(shown, testing::Not(testing::Contains(testing::Truly(isPastItsTarget))));
}

// Completes the selected car's mission with exactly its target and claims it on the second tab.
// The same row then moves on to index 1, and the mission that follows must not be claimable yet.
TEST_F(Missions, ACarsClaimBringsItsNextOne) {
    Play("menu");
    const auto me = UserManager::Me();
    const auto row = me->GetVehicleMissionSaveData(me->GetSelectedVehicle()->Type);
    const MissionData mission = *row->GetMissionData();
    WinRace(ArenaType::Arena6, {{{mission.MissionType, static_cast<float>(mission.TargetValue)}}});
    Play("click UIMainMenu/btnMissions\nclick UIMissionsMenu/btnTabs[1]\nclick UIMissionsMenu/btnClaim[0]");
    EXPECT_EQ(LeaveRewards(), 1);
    EXPECT_EQ(row->Index, 1);
    Play("wait-gone UIMissionsMenu/goClaimable 0");
}

}  // namespace
}  // namespace vx
