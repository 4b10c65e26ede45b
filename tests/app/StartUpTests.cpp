/*
 * Starts of the game are played from script lines, on a kept profile or a new one, with one thing
 * gone wrong: the server closed, a reply dropped, a file damaged or a sign-in refused. What the
 * start left behind is then read from the preferences, the current user and the launcher. A
 * restart stays within one launcher, while `drive::Relaunch` takes a function that does the damage
 * between two runs. Handlers hung on the server's events outlive a restart, so what they write to
 * is either static or unhooked before it goes. The time zone test alone needs no game and loads
 * the data itself.
 */
#include <cmath>
#include <functional>
#include <random>

#include "app/Game.h"
#include "app/Launcher.h"
#include "app/TimeZoneChoice.h"
#include "backend/LocalServer.h"
#include "backend/tls/Certificate.h"
#include "base/Clock.h"
#include "base/Preferences.h"
#include "core/plain/SecuredPlayerPrefs.h"
#include "data/DataBase.h"
#include "data/client/TimeZoneData.h"
#include "data/texts/LocalizationData.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "player/UserManager.h"
#include "server/InstallationSecret.h"
#include "server/ServerManager.h"
#include "services/signin/SocialManager.h"
#include "tests/support/bundles/TestBundles.h"
#include "tests/support/game/TestGame.h"
#include "tools/drive/script/Targets.h"
#include "ui/UIController.h"

namespace vx {
namespace {

using drive::TheLauncher;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(StartUp, CountsRestartsAsLaunches) {
    test::TestGame game;
    game.Play("menu");
    EXPECT_TRUE(TheLauncher().CurrentGame()->IsFirstLaunch());
    EXPECT_EQ(LocalUserData::SavedVersion.Get(), "1.0.0");

    // The first start counts one, the restart makes it two and the relaunch three. A restart
    // within the same process must therefore raise the stored count just as a new run does.
    game.Play("restart\nmenu\nrelaunch\nmenu");
    EXPECT_EQ(Preferences::GetInt("Game_LaCo"), 3);
}

TEST(StartUp, RetriesTheLogInAfterGrowingPauses) {
    test::TestGame game;
    std::vector<int> pauses;
    double failedAt = 0;
    ServerManager::Instance()->OnCommandEnded.Add([&] { failedAt = Clock::RealTime(); });
    // No pause is noted until a command has ended, as `failedAt` is still 0 for those of the first
    // start. Rounding takes away the fraction that a frame adds, so that 2.02 counts as 2.
    ServerManager::Instance()->OnCommandStarted.Add([&] {
        if (failedAt > 0) pauses.push_back(static_cast<int>(std::lround(Clock::RealTime() - failedAt)));
    });
    game.Play("server maintenance on");
    // The eleven pauses add up to 130: 2 + 4 + ... + 20 is 110, and one more 20 shows that the
    // growth stops there. The limit of 200 leaves room for the commands themselves.
    ASSERT_TRUE(game.Driver().RunUntil([&] { return pauses.size() == 11; }, 200));
    EXPECT_THAT(pauses, ElementsAre(2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20));
    // The handlers hold references to `pauses` and `failedAt`, which are destroyed before `game`,
    // so they must be gone before the game is taken down.
    ServerManager::Instance()->OnCommandEnded.Clear();
    ServerManager::Instance()->OnCommandStarted.Clear();
}

TEST(StartUp, ARestartDuringTheLogInLeavesOneLogIn) {
    test::TestGame game;
    // The server opens again while the popup is still up, so the first log-in has failed and its
    // chain is still pending when the restart comes.
    game.Play("server maintenance on\nwait UIServerMaintenancePopup\nserver maintenance off");
    // Static, because the handler is not removed and must not be left with a reference to a dead
    // local.
    static int logIns = 0;
    ServerManager::Instance()->OnCommandStarted.Add(
        [](ServerCmd cmd, bool) { logIns += cmd == ServerCmd::user_login; });
    // The further run of 10 gives a retry left over from before the restart the time to show
    // itself as a second log-in.
    game.Play("restart\nmenu\nrun 10");
    EXPECT_EQ(logIns, 1);
}

TEST(StartUp, ARestartDuringTheHandOverStopsTheOldChain) {
    test::TestGame game("new");
    game.Play("click UIGDPRPopup/btnContinue");
    static bool isHandingOver = false;
    ServerManager::Instance()->OnCommandStarted.Add([](ServerCmd cmd, bool) {
        // The flag is touched only for this command and is set the first time, so the replies are
        // dropped once. The same request after the restart gets its answer, and the game can go
        // on.
        if (cmd == ServerCmd::user_getRaceInfos && !std::exchange(isHandingOver, true))
            drive::TheServer().DropReplies(3);
    });
    // Only scenes loaded from here on are listed. Closing the popup brings the splash and then the
    // race; an old chain that still ran on would add a name of its own.
    static std::vector<std::string> scenes;
    Scenes::OnLoaded().Add([](const std::string& name) { scenes.push_back(name); });
    game.Play("wait UIGeneralInfoPopup\nclick UIGeneralInfoPopup/btnClose\nwait UISplashMenu\nwait UIIngameHUD");
    EXPECT_THAT(scenes, ElementsAre("Splash", "Game"));
}

TEST(StartUp, AVersionCountsAsSeenOnlyOnceTheServerKnowsIt) {
    test::TestGame game;
    game.Play("server version none\nwait UIForceUpdatePopup\nrun 1");
    // The update popup stands for a start that got as far as the server and was turned away. Had
    // the version been stored by then, the next start would take it for one already seen.
    EXPECT_FALSE(Preferences::HasKey("lp_ClientVersion"));
    EXPECT_FALSE(Application::IsLoggedIn());

    game.Play("relaunch\nmenu");
    EXPECT_EQ(Preferences::GetString("lp_ClientVersion"), "1.0.0");
}

TEST(StartUp, SurvivesDamagedEncipheredEntries) {
    test::TestGame game;
    game.Play("menu");
    const int64_t id = UserManager::Me()->Id();
    // Both entries are overwritten with plain text that cannot be deciphered. The user's id must
    // come back all the same, the unreadable text of `ui2` is kept under a name of its own, and
    // the time zone is written anew from the user's data.
    drive::Relaunch(game.Driver(), [] {
        SecuredPlayerPrefs::SetEncryptedString("sp_tzns1", "not a cipher text");
        SecuredPlayerPrefs::SetEncryptedString("ui2", "nor is this");
    });
    game.Play("menu");
    EXPECT_EQ(UserManager::Me()->Id(), id);
    EXPECT_EQ(LocalUserData::SavedUserID.Get(), id);
    EXPECT_EQ(Preferences::GetString("ui2_unreadable"), "nor is this");
    EXPECT_EQ(SecuredPlayerPrefs::GetInt("sp_tzns1"), UserManager::Me()->UserSaveData->TimeZoneId);
}

TEST(StartUp, TellsOfDamagedPreferencesAndGoesOn) {
    test::TestGame game("new");
    // The file is damaged before the first script line runs. The consent popup can then be reached
    // only through the message about the damage.
    Files::Write(game.Folder() / "preferences.json", "{ cut off");
    game.Play("click UIGeneralInfoPopup/btnClose\nwait UIGDPRPopup");
}

// The length stays the same and the text surely differs: an 'A' becomes 'B' and anything else
// becomes 'A', so "xyz" changed at 1 gives "xAz".
std::string ChangeOneCharacter(std::string text, size_t place) {
    text.at(place) = text[place] == 'A' ? 'B' : 'A';
    return text;
}

TEST(StartUp, TheAccountOutlivesAnyOneDamagedFile) {
    test::TestGame game;
    game.Play("menu");
    const int64_t id = UserManager::Me()->Id();
    const Path preferences = game.Folder() / "preferences.json";
    // The file is read when the returned function runs, not when the list is built, so each damage
    // falls on what the previous start wrote. The path and the damage are captured by copy, as the
    // parameters are gone by then.
    const auto rewrite = [](const Path& file, const std::function<std::string(std::string)>& damage) {
        return [=] { Files::Write(file, damage(Files::ReadText(file))); };
    };
    const std::string noise = [] {
        // The fixed seed gives the same 900 bytes on each run, so a failure can be repeated.
        std::minstd_rand random(7);
        std::string bytes(900, ' ');
        for (char& byte : bytes) byte = static_cast<char>(random());
        return bytes;
    }();
    // In turn, so that each start must have mended what the one before it found damaged.
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"kept before there was a second copy",
         [] {
             // This leaves `isec` alone, with neither its check nor the second copy beside it. The
             // start has to accept it so and write both again, since later cases rely on the
             // second copy.
             Preferences::DeleteKey("isec.check");
             std::filesystem::remove(InstallationSecretFile());
         }},
        {"preferences cut short",
         rewrite(preferences, [](std::string text) { return text.substr(0, text.size() / 2); })},
        {"preferences of random bytes", rewrite(preferences, [&](std::string) { return noise; })},
        {"secret lost from the preferences", [] { Preferences::DeleteKey("isec"); }},
        {"second copy of random bytes", rewrite(InstallationSecretFile(), [&](std::string) { return noise; })},
        {"the secret's IV changed",
         [] { Preferences::SetString("isec", ChangeOneCharacter(Preferences::GetString("isec"), 10)); }},
        {"the secret's cipher text changed",
         [] { Preferences::SetString("isec", ChangeOneCharacter(Preferences::GetString("isec"), 50)); }},
        {"the second copy changed",
         rewrite(InstallationSecretFile(), [](std::string text) { return ChangeOneCharacter(text, 30); })},
    };
    for (const auto& [damage, cause] : damages) {
        drive::Relaunch(game.Driver(), cause);
        game.Play("menu");
        // A start that had lost its secret would come up with another account, and so with another
        // id.
        EXPECT_EQ(UserManager::Me()->Id(), id) << damage;
        EXPECT_TRUE(UserManager::Me()->UserSaveData->IsGDPRAccepted) << damage;
    }
    // The first case deleted this key, so its presence shows that a start wrote it again.
    EXPECT_TRUE(Preferences::HasKey("isec.check"));
}

TEST(StartUp, TellsWhereEarlierProgressWasSetAsideWhenNoCopyIsLeft) {
    test::TestGame game;
    game.Play("menu");
    const int64_t id = UserManager::Me()->Id();
    const Path preferences = game.Folder() / "preferences.json";
    const std::string cut = Files::ReadText(preferences).substr(0, 100);
    // Both copies go at once: the preferences keep only their first 100 characters, and the second
    // file is removed. With one of them left, the account would simply be restored.
    drive::Relaunch(game.Driver(), [&] {
        Files::Write(preferences, cut);
        std::filesystem::remove(InstallationSecretFile());
    });
    const Path kept = preferences.string() + ".damaged-1";
    game.Play("wait UIGeneralInfoPopup 60\nexpect UIGeneralInfoPopup/txtContent " +
              LocalizationData::GetText("Progress_set_aside") + " " + kept.string());
    // The damaged text must be set aside unchanged, character for character.
    EXPECT_EQ(Files::ReadText(kept), cut);
    // The sign-in still knows the old account, and offers it; this player keeps the new one.
    game.Play(
        "click UIGeneralInfoPopup/btnClose\nclick UIGDPRPopup/btnContinue\nclick UISyncUserPopup/btnContinue\n"
        "wait UIIngameHUD");
    EXPECT_NE(UserManager::Me()->Id(), id);

    // One that fails its check is set aside too, in a file of its own.
    drive::Relaunch(game.Driver(), [] {
        // The preferences stay readable this time and only the secret in them is wrong, so it is
        // the secret that is set aside. Its file is named after the second copy, although that
        // copy was just removed, and starts its own numbering at 1.
        Preferences::SetString("isec", ChangeOneCharacter(Preferences::GetString("isec"), 10));
        std::filesystem::remove(InstallationSecretFile());
    });
    game.Play("wait UIGeneralInfoPopup 60\nexpect UIGeneralInfoPopup/txtContent " +
              LocalizationData::GetText("Progress_set_aside") + " " + InstallationSecretFile().string() + ".damaged-1");
}

TEST(StartUp, TellsOfADamagedBundleAndTriesAgain) {
    // Declared before the game, so that the folder is removed only after the game is gone.
    const test::TempDir content;
    const Path installed = Files::ContentFolder();
    for (const auto& entry : std::filesystem::directory_iterator(installed))
        std::filesystem::create_symlink(entry.path(), content / entry.path().filename());
    Files::Write(content / "wheels.zip", "no archive");
    Files::SetContentFolder(content.Path());

    test::TestGame game;
    const test::LogCapture log;
    game.Play("wait UIGeneralInfoPopup");
    EXPECT_THAT(log.Text(), HasSubstr("\"wheels\" is missing or damaged"));
    // The whole archive is put in place while the message is still open, because closing it starts
    // the game again. That second try is the one restart counted below.
    std::filesystem::copy(installed / "wheels.zip", content.Path(), std::filesystem::copy_options::overwrite_existing);
    game.Play("click UIGeneralInfoPopup/btnClose\nwait UIMainMenu");
    EXPECT_EQ(Application::RestartCount(), 1);
}

TEST(StartUp, NamesADamagedPanelTemplateAndStops) {
    // Each profile is paired with a panel that its start needs: the veteran comes to the main
    // menu, a new player to the consent popup. The first pair is spelled out because the type of
    // the list is deduced from it.
    for (const auto& [profile, panel] : {std::pair{"veteran", "lobby/UIMainMenu"}, {"new", "system/UIGDPRPopup"}}) {
        {
            const test::DamagedContent content(fmt::format("panels/{}.xml", panel));
            test::TestGame game(profile);
            game.Play(
                fmt::format("wait UIGeneralInfoPopup 60\nexpect UIGeneralInfoPopup/txtContent A file of the "
                            "game is damaged: Resources/panels/{}.xml. The game cannot start without it. Please "
                            "install the game again.",
                            panel));
            game.Play("click UIGeneralInfoPopup/btnClose\nrun 1");
            // Unlike a damaged bundle, a damaged template is not tried again: closing the message
            // asks to quit, and no restart is counted.
            EXPECT_TRUE(Loop::IsQuitRequested()) << panel;
            EXPECT_EQ(Application::RestartCount(), 0) << panel;
        }
        // The built-in bundle, once opened, is kept for the process.
        test::StartAsNewProcess();
    }
}

// Certificate and key come from the same object, as a server can only prove itself with a key that
// fits its certificate.
void WriteCertificate(const Path& serverFolder, const backend::Certificate& certificate) {
    Files::Write(serverFolder / "certificate.pem", certificate.CertificatePem);
    Files::Write(serverFolder / "key.pem", certificate.PrivateKeyPem, Files::Access::OwnerOnly);
}

TEST(StartUp, SaysThatTheServerCannotProveWhoItIs) {
    test::TestGame game("new");
    const Path serverFolder = game.Folder() / "server";
    const std::string told =
        "The server's identity could not be checked, so nothing was sent to it. The game keeps trying.";
    // The local server's own certificate, valid but for another name.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // It is valid from a day ago to 300 days ahead, so the dates give no ground for refusal and
    // only the name is wrong.
    const auto impostor = backend::MakeSelfSignedCertificate({"game.example"}, now - 24h, now + 24h * 300);

    // A first start waits for the client-info file behind the splash.
    WriteCertificate(serverFolder, impostor);
    game.Play("wait UISplashMenu/txtStillTrying 60\nexpect UISplashMenu/txtStillTrying " + told);
    // With the certificate gone, the local server comes up with one that the game accepts, and the
    // start reaches the consent popup.
    drive::Relaunch(game.Driver(), [&] { std::filesystem::remove(serverFolder / "certificate.pem"); });
    game.Play("wait UIGDPRPopup 60");

    // A later one has the file, and fails to log in.
    drive::Relaunch(game.Driver(), [&] { WriteCertificate(serverFolder, impostor); });
    game.Play("wait UIGeneralInfoPopup 60\nexpect UIGeneralInfoPopup/txtContent " + told);
}

TEST(StartUp, ChoosesTheTimeZoneThatListsTheOffset) {
    // No game is started here, so the tables have to be loaded by hand before a zone is looked up.
    DataBase::InitInstanceFromBundle();
    for (const int hours : {-8, 0, 5})
        EXPECT_THAT(TimeZoneForOffset(hours).ContainerTimeZones, testing::Contains(hours));
    // No zone lists an offset of 99, and the choice falls back to the one with id 1.
    EXPECT_EQ(TimeZoneForOffset(99).Id, 1);

    SetTimeZone(TimeZoneForOffset(5).Id);
    EXPECT_EQ(&GetDefaultTimeZoneData(), &TimeZoneForOffset(5));
    // An id that no zone has ends at the zone for offset 0, and the stored id is replaced by that
    // zone's, so the bad one does not stay.
    SetTimeZone(12345);
    EXPECT_EQ(&GetDefaultTimeZoneData(), &TimeZoneForOffset(0));
    EXPECT_EQ(SecuredPlayerPrefs::GetInt("sp_tzns1"), TimeZoneForOffset(0).Id);
}

TEST(SignIn, ARefusalTurnsItOffUntilThePlayerAsksAgain) {
    test::TestGame game;
    game.Play("service sign-in refuse\nmenu");
    EXPECT_FALSE(LocalUserData::IsSocialLoginEnabled.Get());

    // A working service is not enough: the start after the refusal leaves the sign-in alone, and
    // the account stays unlinked until the explicit call below.
    game.Play("service sign-in working\nrestart\nmenu");
    EXPECT_EQ(UserManager::Me()->UserSaveData->SocialId, "");

    game.Await(Application::Instance()->LoginToSocial());
    EXPECT_TRUE(LocalUserData::IsSocialLoginEnabled.Get());
    EXPECT_EQ(UserManager::Me()->UserSaveData->SocialId, SocialManager::Instance()->GetDefaultAdapter()->UserId);

    game.Await(Application::Instance()->LogoutFromSocial());
    EXPECT_FALSE(LocalUserData::IsSocialLoginEnabled.Get());
    EXPECT_FALSE(SocialManager::Instance()->GetDefaultAdapter()->IsLoggedIn());
    EXPECT_EQ(UserManager::Me()->UserSaveData->SocialId, "");
}

// The popup sets the two accounts side by side, so the signed-in one must read as it did on its own device.
TEST(SignIn, OffersTheAccountOfTheSignInWithTheFiguresOfItsOwnDevice) {
    test::TestGame game;
    // The figures come back in the order of the names, so that two columns can be compared as a
    // whole and gold is at index 2.
    const auto summary = [](const std::string& column) {
        std::vector<std::string> figures;
        for (const char* figure : {"txtArena", "txtDivision", "txtGold", "txtGem", "txtLogin"})
            figures.push_back(drive::TextOf(drive::FindTarget("UISyncUserPopup/" + column + "/" + figure)->Owner()));
        return figures;
    };
    game.Play("menu\nshow UISyncUserPopup");
    const std::vector<std::string> own = summary("currentUser");
    // With no gold on the account, a column of an empty account could match by chance.
    ASSERT_NE(own[2], "0");
    game.Play("reinstall\nclick UIGDPRPopup/btnContinue\nwait UISyncUserPopup");
    EXPECT_EQ(summary("savedUser"), own);
}

// A closed server gives the sign-in no verdict. The wait must still end, and the setting stays on,
// as only a refusal turns it off.
TEST(SignIn, OneThatNeitherSucceedsNorFailsEnds) {
    test::TestGame game;
    game.Play("server maintenance on\nwait UIServerMaintenancePopup");
    game.Await(Application::Instance()->LoginToSocial());
    EXPECT_TRUE(LocalUserData::IsSocialLoginEnabled.Get());
}

}  // namespace
}  // namespace vx
