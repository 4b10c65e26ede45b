/*
 * Runs the game inside the test and checks how it reacts to server errors, a full disk, lost
 * replies, a ban, long absences and slow commands. Most tests bring a `TestGame` to a panel by a
 * script, provoke the trouble and let the script wait for what the player should see.
 * `RestartCount` then tells whether the game started over, and how often.
 */
#include <sys/resource.h>

#include <csignal>

#include "app/Game.h"
#include "base/ScopeExit.h"
#include "base/Settings.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tests/support/game/TestGame.h"
#include "tools/drive/script/Targets.h"
#include "ui/UIController.h"

namespace vx {
namespace {

using enum ServerError;

Task<Ref<ServerResponse>> SendCommand() {
    // The tests need a command under way and look only at whether it failed, not at what it
    // brings.
    return ServerManager::Instance()->RunCommand(ServerCmd::user_getRandomClans);
}

TEST(Reactions, ShowTheErrorsMessageUntilItIsClosed) {
    // The number is the restart count after the case. The one that restarts stands last, because
    // the count is not reset between cases and the menu is not opened again.
    const std::tuple<ServerError, std::string, int> cases[] = {
        {NoIternetConnection, "No internet connection. Check your network and try again.", 0},
        {UserNotFound, "Your account could not be found.", 0},
        {LoginFailed, "Logging in failed. The game will try again.", 0},
        {InvalidChecksum, "Wrong message.", 0},
        {InvalidPurchaseReceipt, "Invalid purchase.", 0},
        {NoIternetConnectionAndRestart, "No internet connection. Check your network and try again.", 1},
    };
    test::TestGame game;
    game.Play("menu");
    for (const auto& [error, message, restarts] : cases) {
        // Not awaited yet: the reaction completes only when the popup is closed, which the click
        // below does.
        const Task<> reaction = Application::Instance()->OnServerErrorAsync(error, "");
        game.Play("run 1\nexpect UIGeneralInfoPopup/txtContent " + message);
        EXPECT_FALSE(reaction.IsCompleted()) << error;
        game.Play("click UIGeneralInfoPopup/btnClose");
        game.Await(reaction);
        EXPECT_EQ(Application::RestartCount(), restarts) << error;
    }
}

TEST(Reactions, OtherErrorsAreOnlyLoggedUnlessAskedFor) {
    test::TestGame game;
    game.Play("menu");
    const test::LogCapture log;
    game.Await(Application::Instance()->OnServerErrorAsync(LogoutFailed, "short"));
    // 999 has no name, so the log shows the number itself.
    game.Await(Application::Instance()->OnServerErrorAsync(ServerError(999), ""));
    EXPECT_THAT(log.Text(), testing::HasSubstr("SERVER MESSAGE:\nLogoutFailed\nshort"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("SERVER MESSAGE:\n999\n"));

    // With this setting, the error that was only logged above opens a popup.
    Settings::Set("ShowServerMessages", "true");
    Application::Instance()->OnServerError(LogoutFailed, "short");
    game.Play("wait UIGeneralInfoPopup 1");
}

TEST(Reactions, ADiskThatFillsUpIsNamedAndCostsNothing) {
    test::TestGame game;
    game.Play("menu");
    // Looks the profile up at each call, since the restart below replaces it.
    const auto gems = [] { return UserManager::Me()->GetCurrency(CurrencyType::Hard)->Amount; };
    const int before = gems();
    {
        // The limit holds for the whole process, the test runner included, so `makeRoom` restores
        // it even when a script step throws. Only the soft limit drops to 0; a lowered hard limit
        // could not be raised again without privileges.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const ScopeExit makeRoom([&] { setrlimit(RLIMIT_FSIZE, &usual); });
        const rlimit full{0, usual.rlim_max};
        // Comes before the limit, because the default action of this signal ends the process.
        // Ignored, it lets the write fail with an error that the game can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        ServerManager::Instance()->RunCommand(ServerCmd::user_convertGoldToCoin, {1});
        game.Play("wait UIGeneralInfoPopup\nrun 1");
    }
    EXPECT_THAT(drive::TextOf(drive::FindTarget("UIGeneralInfoPopup")->Owner()), testing::HasSubstr("disk is full"));
    game.Play("click UIGeneralInfoPopup/btnClose\nwait UISplashMenu\nmenu");
    EXPECT_EQ(gems(), before);
}

TEST(Reactions, PanelsTakeNoInputWhileARestartClosesThem) {
    test::TestGame game;
    game.Play("show UISettingsPopup\nshow UICreditsPopup");
    const auto topBar = UIController::Instance()->FindPanel<UITopBar>();
    // Taken while the bar is still there. The clicks then go to a place on the screen and not to a
    // named button, so they can be repeated while the panels close.
    const Vec2 gems = drive::FindTarget("UITopBar/btnHC")->VisibleRect().Center();
    int opened = 0;
    // Adds 1 for a panel that shows while the old top bar lives, and 0 for those of the new start.
    UIController::Instance()->OnPanelShowed.Add([&] { opened += topBar.IsAlive(); });
    Application::Restart();
    while (topBar.IsAlive()) {
        drive::Click(game.Driver(), gems);
        drive::HoldKey(game.Driver(), Key::Escape, 0);
    }
    game.Play("menu");
    EXPECT_EQ(opened, 0);
}

TEST(Reactions, TwoLostCommandsRestartOnce) {
    test::TestGame game;
    game.Play("menu\nserver drop-replies 6");
    // Held across the restart, to see that the old session's profile is gone afterwards.
    const auto profile = UserManager::Me();
    const std::array commands{SendCommand(), SendCommand()};
    // Both commands fail, yet one click on one popup has to lead to the restart.
    game.Play("wait UIGeneralInfoPopup\nrun 1\nclick UIGeneralInfoPopup/btnClose\nwait UISplashMenu\nmenu");

    for (const auto& command : commands) EXPECT_EQ(command.Result()->error, Timeout);
    EXPECT_EQ(Application::RestartCount(), 1);
    EXPECT_FALSE(profile.IsAlive());
    EXPECT_TRUE(Application::IsLoggedIn());
}

// The refusal of the next command tells of the ban, and the notice shows its time from the first frame on.
TEST(Reactions, ABanInMidGameEndsOnTheNoticeWithItsTime) {
    test::TestGame game;
    game.Play("menu\nserver ban 2h");
    SendCommand();
    const auto timeLeft = [] { return drive::FindTarget("UIUserBannedPopup/txtTempTime"); };
    // Stops as soon as the label exists, so that the text is read before the countdown has moved
    // on.
    ASSERT_TRUE(game.Driver().RunUntil([&] { return timeLeft() != nullptr; }, 5));
    EXPECT_EQ(drive::TextOf(timeLeft()->Owner()), "02:00:00");
    game.Play("run 10\nwait UIUserBannedPopup/goTemp 0");
    EXPECT_EQ(Application::RestartCount(), 0);
    // Once the two hours have passed the ban is over, and the notice gives way to a single
    // restart.
    game.Play("skip 2h\nwait UISplashMenu 2\nwait UIMainMenu");
    EXPECT_EQ(Application::RestartCount(), 1);
}

TEST(Focus, ALongAbsenceRestartsButNotDuringTheStartUp) {
    test::TestGame game;
    // This absence falls into the start-up, where even two hours change nothing.
    game.Play("wait UISplashMenu\nfocus off\nskip 2h\nfocus on\nmenu");
    EXPECT_EQ(Application::RestartCount(), 0);
    // 899 s and 901 s lie on either side of the limit of 15 minutes, which is 900 s.
    game.Play("focus off\nskip 899s\nfocus on");
    EXPECT_EQ(Application::RestartCount(), 0);
    game.Play("focus off\nskip 901s\nfocus on\nwait UISplashMenu\nmenu");
    EXPECT_EQ(Application::RestartCount(), 1);
}

TEST(Focus, ARaceIsGivenAnHour) {
    test::TestGame game("new");
    // The new profile goes from the consent popup straight into a race. 59 and 61 minutes lie on
    // either side of its limit, so the first absence, far beyond the usual 15 minutes, must not
    // restart.
    game.Play("click UIGDPRPopup/btnContinue\nwait UIIngameHUD\nfocus off\nskip 59m\nfocus on");
    EXPECT_EQ(Application::RestartCount(), 0);
    game.Play("focus off\nskip 61m\nfocus on\nwait UISplashMenu\nwait UIIngameHUD");
    EXPECT_EQ(Application::RestartCount(), 1);
}

TEST(Blocker, ShowsItsSpinnerAndThenItsTextOnASlowCommand) {
    test::TestGame game;
    game.Play("menu\nserver delay 4s");
    const auto command = SendCommand();
    // The steps follow the delay of 4 s: the popup is up after 0.3 s without a spinner, which
    // comes by 0.7 s. The text is still missing 2 s later and shows by 3.7 s at the latest, before
    // the reply ends the wait.
    game.Play(R"(key Escape
                 run 0.3
                 wait UIServerConnectionPopup 0
                 wait-gone UIServerConnectionPopup/goLoading 0
                 wait UIServerConnectionPopup/goLoading 0.4
                 run 2
                 wait-gone UIServerConnectionPopup/goLoadingText 0
                 wait UIServerConnectionPopup/goLoadingText 1
                 wait-gone UIServerConnectionPopup 2)");
    EXPECT_FALSE(game.Await(command)->HasError());

    // For this command the popup stays bare, even after 4 s and a report of a slow connection.
    UIController::Instance()->ShowPanel<UIServerConnectionPopup>({ServerCmd::user_endGame});
    ServerManager::Instance()->OnSlowConnection.Raise(ServerCmd::user_endGame);
    game.Play(
        "run 4\nwait-gone UIServerConnectionPopup/goLoading 0\nwait-gone UIServerConnectionPopup/goLoadingText 0");
    // The click has to fail: the popup still covers the menu, although it shows neither spinner
    // nor text.
    EXPECT_THROW(game.Play("click UIMainMenu"), std::runtime_error);
}

}  // namespace
}  // namespace vx
