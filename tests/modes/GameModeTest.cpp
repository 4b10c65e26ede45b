/*
 * Plays head-to-head races from the menu to the results and back, and checks money, scores and the
 * commands sent, also when the server refuses, delays or loses an answer. Scripts given to Play
 * act on the screens and the server, while direct calls to the managers raise race events or start
 * and end races out of turn. Balances and counters are read before a race and compared after it,
 * so those checks rest on the difference and not on the starting profile. Some tests relaunch the
 * game, to see that what was shown had also been stored.
 */
#include <cmath>

#include "base/Clock.h"
#include "base/ScopeExit.h"
#include "data/vehicles/VehicleData.h"
#include "engine/scene/Loop.h"
#include "modes/races/GameMode_Race_Zorvik.h"
#include "modes/races/PlaybackDownload.h"
#include "player/RateNowManager.h"
#include "race/vehicles/PlaybackVehicleController.h"
#include "server/protocol/ClientInfo.h"
#include "tests/modes/RaceTest.h"
#include "tests/support/bundles/TestBundles.h"

namespace vx::test {
namespace {

using enum ServerCmd;
using HeadToHead = RaceTest;

// The cast gives an empty reference for an opponent that is not driven by a recording.
bool IsReplayed(const Ref<OpponentController>& opponent) {
    return static_cast<bool>(opponent.As<PlaybackVehicleController>());
}

TEST(RaceTime, IsCutOffAndNeverNegative) {
    // Times go out in ten-thousandths of a second, cut off and not rounded: 0.00019 s is 1.9 units
    // and is sent as 1. A time that is negative, not a number or too long becomes the largest
    // value, so it cannot pass for a fast one.
    constexpr int64_t Longest = std::numeric_limits<int64_t>::max();
    for (const auto& [seconds, sent] : {std::pair<float, int64_t>{0.05f, 500},
                                        {65.25f, 652500},
                                        {0.00019f, 1},
                                        {-1, Longest},
                                        {NAN, Longest},
                                        {1e30f, Longest}})
        EXPECT_EQ(GameMode_Race_Zorvik::ToServerTime(seconds), sent) << seconds;
}

TEST_F(HeadToHead, ReplaysRecordingsAndPaysTheWinner) {
    const int coins = Amount(CurrencyType::Soft);
    const auto* arena = ArenaData::GetData(ArenaType::Arena2);
    StartRacing(2);
    EXPECT_EQ(std::ranges::count_if(Vehicles().GetOpponentControllers(), IsReplayed), 3);
    Play("click UIIngameHUD/btnCamera");
    DriveToTheLine();
    Play("expect UIIngameHUD/goRaceEnded 1 ST\nwait UIIngameResults");
    EXPECT_EQ(Amount(CurrencyType::Soft), coins - arena->GetEntryPriceAmount() + arena->GetRewardAmount());
    EXPECT_TRUE(RateNowManager::Instance()->HasPositiveEvent);
    EXPECT_TRUE(LocalUserData::IsArena2FirstWin.Get());
    LeaveResults();
    EXPECT_EQ(Sent(user_endGame), 1);
    Play("relaunch\nmenu");
    EXPECT_EQ(Me()->UserSaveData->CameraMode(), 1);
}

TEST_F(HeadToHead, DragModeRunsTheSameRace) {
    const int wins = Me()->UserSaveData->RacePos1;
    FindOpponents();
    GameModeManager::StartDragGameMode(FirstArena(), false);
    Play("wait UIIngameHUD/goRaceStarted");
    EXPECT_EQ(GameModeManager::GetGameMode().As<GameMode>()->GameModeType(), GameModeType::Drag);
    DriveToTheLine();
    LeaveResults();
    EXPECT_EQ(Me()->UserSaveData->RacePos1, wins + 1);
    EXPECT_EQ(Sent(user_setUserSettings), 0);
}

TEST_F(HeadToHead, ABotStandsInForARecordingThatCannotBeHad) {
    FindOpponents();
    const auto opponents = Me()->GetLastRaceInfos();
    const std::string sound = *opponents[2]->Data;
    // Refused are steps to the parent folder, plain and percent-encoded, a name with a space
    // added, an empty path and the bare storage path. The first three are built from a recording's
    // real path, so it is their form that is tried.
    for (const std::string& path :
         {"x/../" + sound, "x/%2e%2e/" + sound, sound + " ", std::string(), std::string(ClientInfo::StoragePath)})
        EXPECT_FALSE(game.Await(DownloadRacePlaybackData(path))) << path;

    // The first opponent's path leads to no file and the second has none; the third is left as it
    // was, so only that one replays.
    opponents[0]->Data = "runs/missing.json";
    opponents[1]->Data.reset();
    GameModeManager::StartZorvikGameMode(FirstArena(), false);
    Play("wait UIIngameHUD/goRaceStarted");
    const auto& drivers = Vehicles().GetOpponentControllers();
    EXPECT_THAT((std::array{IsReplayed(drivers[0]), IsReplayed(drivers[1]), IsReplayed(drivers[2])}),
                testing::ElementsAre(false, false, true));
}

/// The server judges a race by the opponents that it handed out: a race against none of them earns nothing, and the
/// fee is not offered back for it.
TEST_F(HeadToHead, ARaceWithoutTheOpponentsHandedOutIsRefused) {
    FindOpponents();
    // The server has handed the opponents out and they are forgotten only here, so that the race
    // starts without them.
    Me()->LastRaceInfos.Clear();
    GameModeManager::StartZorvikGameMode(FirstArena(), false);
    Play("wait UIIngameHUD/goRaceStarted 6");
    DriveToTheLine();
    Play(
        "wait UIIngameResults/goNotRewarded\nwait UIIngameResults/btnClose\nclick UIIngameResults/btnClose\n"
        "wait UIMainMenu");
    EXPECT_EQ(Sent(user_giveArenaEnterPriceBack), 0);
}

TEST_F(HeadToHead, ALastPlaceWinsTheFeeBackForAVideoAndOnlyOnce) {
    const int coins = Amount(CurrencyType::Soft);
    StartRacing();
    DriveToTheLine(true);
    Play("wait UIIngameResults/btnClose\nclick UIIngameResults/btnClose\nwait UIRegainLostCoinPopup");
    const int fee = FirstArena()->GetEntryPriceAmount();
    Play(fmt::format("expect UIRegainLostCoinPopup/txtLostCoins {}", fee));
    const int afterRace = Amount(CurrencyType::Soft);
    EXPECT_LT(afterRace, coins);

    // Without a video there is nothing to claim, and the popup waits for another try.
    Play(R"(service ads no-fill
            click UIRegainLostCoinPopup/btnClaim
            click UIGeneralInfoPopup/btnClose
            wait-gone UIGeneralInfoPopup
            wait UIRegainLostCoinPopup/btnClaim)");
    EXPECT_EQ(Sent(user_giveArenaEnterPriceBack), 0);

    // One answer is lost, so the claim has to be sent again, and still the fee may be paid back
    // only once.
    Play(R"(service ads working
            server drop-replies 1
            click UIRegainLostCoinPopup/btnClaim
            wait UIRewardReceivedPopup 20
            click UIRewardReceivedPopup/btnClose
            wait-gone UIRegainLostCoinPopup
            wait UIMainMenu)");
    EXPECT_EQ(Amount(CurrencyType::Soft), afterRace + fee);
    // After a relaunch the balance must be the same, and a second claim sent directly must be
    // refused.
    Play("relaunch\nmenu");
    EXPECT_EQ(Amount(CurrencyType::Soft), afterRace + fee);
    EXPECT_TRUE(Run(user_giveArenaEnterPriceBack, {ArenaType::Arena1})->HasError());
}

/// The content outlives the game, which is made after it.
class HeadToHeadWithADamagedPopup : private DamagedContent, public RaceTest {
protected:
    HeadToHeadWithADamagedPopup() : DamagedContent("panels/lobby/UIRegainLostCoinPopup.xml") {}
};

TEST_F(HeadToHeadWithADamagedPopup, TheResultsGoOnWithoutTheFeeBackOffer) {
    StartRacing();
    const LogCapture log;
    DriveToTheLine(true);
    Play("wait UIIngameResults/btnClose\nclick UIIngameResults/btnClose\nwait UIMainMenu");
    EXPECT_THAT(log.Text(), testing::HasSubstr("The panel UIRegainLostCoinPopup cannot be shown: "
                                               "Resources/panels/lobby/UIRegainLostCoinPopup.xml"));
}

TEST_F(HeadToHead, ARefusedStartBringsTheMenuBack) {
    // Takes so much that the entry fee cannot be paid, which gets the start refused.
    Play("server grant Soft -100000000");
    FindOpponents();
    // With the panels closed first, a menu seen afterwards has been brought back and not merely
    // left open.
    game.Await(UIController::Instance()->CloseAllPanel());
    GameModeManager::StartZorvikGameMode(FirstArena(), false);
    Play("wait UIMainMenu\nwait UITopBar");
    EXPECT_FALSE(GameModeManager::IsIngame());
    EXPECT_FALSE(GameLogicManager::Instance());
}

TEST_F(HeadToHead, ALevelThatFailsToLoadBringsTheMenuBack) {
    const LogCapture log;
    // A copy, so the shared arena stays whole. It is passed by address and so must live until the
    // attempt is over.
    ArenaData broken = *FirstArena();
    broken.WorldType = static_cast<WorldType>(9999);
    FindOpponents();
    GameModeManager::StartZorvikGameMode(&broken, false);
    // The menu has to go before it returns, or the second wait would be met by the one from before
    // the start.
    Play("wait-gone UIMainMenu\nwait UIMainMenu");
    EXPECT_FALSE(GameModeManager::IsIngame());
    EXPECT_FALSE(GameLogicManager::Instance());
}

TEST_F(HeadToHead, ARaceWhoseCarCannotBeLoadedGivesBackWhatItsStartTookAndSaysSo) {
    const LogCapture log;
    const auto car = Me()->GetSelectedVehicle();
    auto& kind = const_cast<VehicleData&>(*car->GetVehicleData());
    const AssetData sound = kind.Vehicle_Ingame;
    // The vehicle data is shared with the rest of the game, so the path is put back however the
    // test ends.
    const ScopeExit repair = [&] { kind.Vehicle_Ingame = sound; };
    kind.Vehicle_Ingame.Path += ".damaged";
    const auto holdings = [&] {
        return std::tuple(Amount(CurrencyType::Soft), Amount(CurrencyType::Trophies),
                          car->GetFuel(ServerManager::Now()), Me()->UserSaveData->PlayCount);
    };
    const auto before = holdings();

    FindOpponents();
    GameModeManager::StartZorvikGameMode(FirstArena(), false);
    Play(
        "wait UIGeneralInfoPopup 30\n"
        "expect UIGeneralInfoPopup/txtContent The race could not be loaded. "
        "Its entry fee, trophies and fuel have been given back.\n"
        "click UIGeneralInfoPopup/btnClose\nwait UIMainMenu");
    // The start command did go out, so equal holdings mean that the losses were given back and not
    // that no start was tried.
    EXPECT_EQ(Sent(user_startGame), 1);
    EXPECT_EQ(holdings(), before);
    EXPECT_FALSE(GameModeManager::IsIngame());
    // Compares once more after the profile is loaded anew, so a refund made only on the screen
    // would show.
    Play("relaunch\nmenu");
    EXPECT_EQ(holdings(), before);
}

TEST_F(HeadToHead, ARefusedResultShowsNoRewards) {
    StartRacing();
    // The server now expects the end of another race.
    Run(user_startGame, {ArenaType::Arena2, Me()->GetSelectedVehicle()->Type, false});
    Finish();
    Play("wait UIIngameResults/goNotRewarded\nwait-gone UIIngameResults/myInfo/txtOthersAmount 0");
    LeaveResults();
}

TEST_F(HeadToHead, ALostReplyPaysOnce) {
    const int races = Me()->UserSaveData->PlayCount;
    StartRacing();
    // The server has acted when its answer is lost, and the repeated request must not count the
    // race twice.
    Play("server drop-replies 1");
    DriveToTheLine();
    LeaveResults();
    EXPECT_EQ(Me()->UserSaveData->PlayCount, races + 1);
}

TEST_F(HeadToHead, AServerThatStaysSilentEndsInARestart) {
    StartRacing();
    Play("server delay 60s");
    Finish();
    Play("wait UIGeneralInfoPopup 120\nserver delay 0s\nclick UIGeneralInfoPopup/btnClose\nwait UISplashMenu\nmenu");
    EXPECT_FALSE(GameModeManager::IsIngame());
    // The delayed end is not sent again after the restart, and the next race can still be started.
    EXPECT_EQ(Sent(user_endGame), 1);
    StartRacing();
}

TEST_F(HeadToHead, RepeatedStartsAndQuitsAreIgnored) {
    GameModeManager::DestroyGame();
    Play("race 1");
    // A second start while the first is under way; the single start command counted below shows
    // that it was dropped.
    GameModeManager::StartZorvikGameMode(FirstArena(), false);
    Play("wait UIIngameHUD/goRaceCountdown");
    GameModeManager::DestroyGame();
    GameModeManager::DestroyGame();
    // The extra six seconds give a leftover countdown or race the time to show itself.
    Play("wait UIMainMenu\nrun 6");
    EXPECT_FALSE(GameModeManager::GetGameLogic());
    EXPECT_EQ(Sent(user_startGame), 1);
    EXPECT_EQ(Sent(user_endGame), 0);

    StartRacing();
    Finish();
    // The race is already over here, so the quit must not take the results away.
    GameModeManager::DestroyGame();
    LeaveResults();
}

TEST_F(HeadToHead, ARestartDropsTheRace) {
    Play("race 1\nwait UIIngameHUD/goRaceCountdown\nrestart\nmenu\nrun 6");
    EXPECT_FALSE(GameModeManager::IsIngame());
    EXPECT_FALSE(GameLogicManager::Instance());
}

TEST_F(HeadToHead, CatchesUpWithTheTimeSpentInTheBackground) {
    Play("race 1\nwait UIIngameHUD/goRaceCountdown");
    const auto race = GameModeManager::GetGameLogic();
    const auto leaveFor = [](TimeSpan time) {
        Loop::SetPaused(true);
        Clock::Skip(time);
        Loop::SetPaused(false);
    };
    const float countdown = race->CountDown;
    // A clock set back by 5 s and a resume without a pause before it must both leave the countdown
    // exactly as it is.
    leaveFor(-5s);
    Loop::OnPause().Raise(false);
    EXPECT_EQ(race->CountDown, countdown);

    leaveFor(20s);
    // The time away first uses up the countdown and the rest goes to the race: with 3 s left to
    // count, 20 s away make 17 s of racing.
    EXPECT_NEAR(race->ElapsedIngameTime, 20 - countdown, 0.05f);
    Play("run 2\nwait UIIngameHUD/goRaceStarted 0\nwait-gone UIIngameHUD/goRaceCountdown 0");

    // A day away replays one hour, of which a paused race counts only the survival time.
    GameModeManager::PauseGame(true);
    const float survived = ScoreOf(MissionType::SurviveForXSeconds);
    leaveFor(24h);
    // The clock of the survival adds up steps in single precision: each of the hour's 144,000 steps of 25 ms may be off
    // by half a unit in the last place of a value under 4,096 s, 2^-13 s, which comes to 17.6 s, and where in that the
    // sum ends depends on the time survived before.
    EXPECT_NEAR(ScoreOf(MissionType::SurviveForXSeconds) - survived, 3600, 17.6);
}

TEST_F(HeadToHead, ScoresTheEventsOfTheRaceUpToTheFinish) {
    using enum MissionType;
    StartRacing();
    GameLogicManager::OvertakeTraffic.Raise(CarType::Barrier);
    GameLogicManager::NearMiss.Raise({}, false);
    GameLogicManager::NitroPickup.Raise();
    EXPECT_FLOAT_EQ(Car().NitroDuration / Car().NitroMaxDuration, 0.5f);
    Play("expect UIIngameHUD/txtNitoAdded +30%\nkey Space\nrun 0.6\nkey Down 0.1");
    Finish();
    // Comes after the line and must not count, which is why the near misses below stay at 1.
    GameLogicManager::NearMiss.Raise({}, false);

    // The barrier overtaken counts as a blockade and not as traffic, one near miss alone gives no
    // combo score, and the press of Down costs the score for not braking.
    for (const auto& [type, score] : {std::pair{AvoidXPoliceBlockades, 1},
                                      {OvertakeXTrafficCars, 0},
                                      {NearMissXTrafficCars, 1},
                                      {ReachXNearMissCombo, 0},
                                      {ActivateNitroXTimes, 1},
                                      {WinTheRace, 1},
                                      {ReachTheFinishLineWithoutBraking, 0}})
        EXPECT_EQ(ScoreOf(type), score) << ToString(type);
    EXPECT_GT(ScoreOf(UseNitroForXSeconds), 0.5f);
    EXPECT_EQ(ScoreOf(ReachFinishLineXSec), GameModeManager::GetGameLogic()->ElapsedIngameTime);
}

TEST_F(HeadToHead, AReloadKeepsTheScoresAndSendsNoStartCommand) {
    StartRacing();
    GameLogicManager::NearMiss.Raise({}, false);
    // The reload is handed the scores so far: one near miss before it and one after make 2, with
    // no second start command for the server.
    game.Await(GameModeManager::GetGameMode()->ReloadGame(GameModeManager::GetSaveData()));
    Play("wait UIIngameHUD/goRaceCountdown 0\nwait UIIngameHUD/goRaceStarted");
    GameLogicManager::NearMiss.Raise({}, false);
    EXPECT_EQ(ScoreOf(MissionType::NearMissXTrafficCars), 2);
    EXPECT_EQ(Sent(user_startGame), 1);
}

TEST_F(HeadToHead, TheWinnersPanelClosesItself) {
    // The panel is still there after 2 s and gone within 2 s more, so it closes by itself between
    // 2 and 4 s.
    Play(
        "show UIIngameResultsWinner\nexpect UIIngameResultsWinner/txtName RoadFox\nrun 2\n"
        "wait UIIngameResultsWinner 0\nwait-gone UIIngameResultsWinner 2");
}

}  // namespace
}  // namespace vx::test
