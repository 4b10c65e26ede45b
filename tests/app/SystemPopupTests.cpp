/*
 * Popups are opened by script or by call, their buttons are clicked, and the result is read from
 * the screen, the user's data or the loop. Waiting for a panel with a time of 0 checks that it is
 * there at this moment, and `wait-gone` with 0 that it is not. Failures are set up through the
 * server or the local delivery, whose speed also decides how long a download stays on the screen.
 */
#include "app/Launcher.h"
#include "base/Preferences.h"
#include "core/content/AssetManager.h"
#include "data/GeneralData.h"
#include "data/economy/IAPData.h"
#include "engine/platform/Device.h"
#include "engine/scene/Loop.h"
#include "player/UserManager.h"
#include "standins/delivery/LocalAssetDelivery.h"
#include "tests/support/game/TestGame.h"
#include "tools/drive/script/Targets.h"
#include "ui/UIController.h"
#include "ui/system/UIDialogPopup.h"

namespace vx {
namespace {

using testing::ElementsAre;

TEST(InfoPopup, ItsButtonsFollowTheLatestParameters) {
    test::TestGame game;
    game.Play("menu");
    std::string calls;
    // Each callback adds its own letter, so the string shows at the end which ones ran, how often
    // and in what order.
    const auto note = [&](char call) { return Action([&calls, call] { calls += call; }); };

    UIController::Instance()->ShowPanel<UIGeneralInfoPopup>({"Sure?", "Really", note('y'), note('n')});
    game.Play(R"(expect UIGeneralInfoPopup/txtHeader SURE?
                 click UIGeneralInfoPopup/btnYes
                 click UIGeneralInfoPopup/btnNo
                 run 1
                 wait UIGeneralInfoPopup 0)");
    // The popup is still open from the first call and is given new parameters. One action instead
    // of two makes it show the close button in place of yes and no, and "ynk" at the end proves
    // that no earlier callback ran again.
    UIController::Instance()->ShowPanel<UIGeneralInfoPopup>({"", "It failed", note('k')});
    game.Play(R"(expect UIGeneralInfoPopup/txtContent It failed
                 wait-gone UIGeneralInfoPopup/btnYes 0
                 click UIGeneralInfoPopup/btnClose
                 wait-gone UIGeneralInfoPopup 1)");
    EXPECT_EQ(calls, "ynk");
}

TEST(Consent, RecordsTheChoiceAndStaysOpenAfterAnError) {
    test::TestGame game("new");
    // Static, as the handler stays registered after the test has returned.
    static std::vector<std::string> opened;
    Device::OnAddressOpened().Add([](const std::string& address) { opened.push_back(address); });
    game.Play(R"(click UIGDPRPopup/btnTOS
                 click UIGDPRPopup/btnPP
                 server maintenance on
                 click UIGDPRPopup/btnContinue
                 wait UIServerMaintenancePopup
                 key Escape
                 server maintenance off
                 click UIGDPRPopup/btnContinueNoAds
                 wait-gone UISplashMenu)");
    EXPECT_THAT(opened, ElementsAre(GeneralData::GetData()->TOSURL, GeneralData::GetData()->PrivacyPolicyURL));
    EXPECT_TRUE(UserManager::Me()->UserSaveData->IsGDPRAccepted);
    // The button without ads records 0, while the plain one records 2 after the reinstallation
    // below.
    EXPECT_EQ(UserManager::Me()->UserSaveData->GDPRFlags, 0);

    game.Play("reinstall\nclick UIGDPRPopup/btnContinue\nwait-gone UIGDPRPopup");
    EXPECT_EQ(UserManager::Me()->UserSaveData->GDPRFlags, 2);
}

TEST(Questions, RatingIsRememberedAndQuittingQuits) {
    test::TestGame game;
    game.Play("show UIRateNowPopup\nclick UIRateNowPopup/btnClose\nwait-gone UIRateNowPopup 1");
    // The refusal is tried first, because the flag, once set, would hide whether closing the popup
    // had set it too.
    EXPECT_FALSE(LocalUserData::IsGameRated.Get());
    game.Play("show UIRateNowPopup\nclick UIRateNowPopup/btnRate\nwait-gone UIRateNowPopup 3");
    EXPECT_TRUE(LocalUserData::IsGameRated.Get());

    game.Play("show UIQuitConfirmPopup\nclick UIQuitConfirmPopup/btnNo\nwait-gone UIQuitConfirmPopup 1");
    EXPECT_FALSE(Loop::IsQuitRequested());
    game.Play("show UIQuitConfirmPopup\nclick UIQuitConfirmPopup/btnYes\nrun 0.1");
    EXPECT_TRUE(Loop::IsQuitRequested());
}

TEST(Credits, OfferTheCloseButtonAfterTheLastLine) {
    test::TestGame game;
    game.Play("menu");
    UIController::Instance()->ShowPanel<UICreditsPopup>();
    // The names must not be there yet after 2.2, and the close button must still be missing when
    // the last awaited name, index 6, appears. The click then has to wait for the button.
    game.Play(R"(run 2.2
                 wait-gone UICreditsPopup/names 0
                 wait UICreditsPopup/names[6] 3
                 wait-gone UICreditsPopup/btnClose 0
                 click UICreditsPopup/btnClose
                 wait-gone UICreditsPopup 1)");
}

TEST(Mentor, SpeaksOnceAtEachMoment) {
    struct Moment {
        // One visit to the main menu. An empty `Opening` with 0 `Pages` means that the mentor must
        // stay silent.
        int PlayCount, Rank, Keys;
        const char* Opening;
        int Pages;
    };
    test::TestGame game;
    game.Play("menu");
    // The import dialog says that the keys are enough, so it waits for the price of the class C import.
    const int keys = IAPData::GetData(IAPType::ChestBronzeKey)->Price.GetCurrencyAmount(CurrencyType::CarKeyBronze);
    // The order matters, as what was said is remembered from row to row. The first and third rows
    // have the same figures, yet the third brings the next dialog because the first was already
    // used up; the fourth finds nothing left to say. In the second row one key too few keeps him
    // silent.
    const Moment moments[] = {
        {1, 1, keys, "Not bad", 4},
        {1, 1, keys - 1, "", 0},
        {1, 1, keys, "You have been busy", 2},
        {1, 1, keys, "", 0},
        {2, 0, 0, "", 0},
        {2, 3, 0, "Shake it", 4},
        {2, 1, 0, "", 0},
        {10, 0, 0, "Just checking in", 1},
        {10, 0, 0, "", 0},
    };
    // The profile may have heard these dialogs already, so they are made new before the first row.
    for (const char* flag : {"dia0", "dia1", "dia3", "dia5"}) Preferences::DeleteKey(flag);

    for (const Moment& moment : moments) {
        UserManager::Me()->UserSaveData->PlayCount = moment.PlayCount;
        UserManager::Me()->GetCurrency(CurrencyType::CarKeyBronze)->Amount = moment.Keys;
        // The task is complete once the dialog is over, or without any page if there is nothing to
        // say, and this ends the loop below.
        const Task<> check = UIDialogPopup::CheckDialogInMainMenu(moment.Rank);
        std::vector<std::string> pages;
        for (game.Play("run 0.8"); !check.IsCompleted(); game.Play("run 0.8")) {
            pages.push_back(drive::TextOf(drive::FindTarget("UIDialogPopup/txt")->Owner()));
            // The second click falls into the fade, and must not skip a page.
            game.Play("lint\nclick UIDialogPopup/btnContinue\nrun 0.1");
            // On the last page the first click already closes the dialog, so there is no page left
            // to protect. With 4 pages the second click comes after pages 1 to 3.
            if (std::ssize(pages) < moment.Pages) game.Play("click UIDialogPopup/btnContinue2");
        }
        ASSERT_EQ(std::ssize(pages), moment.Pages) << moment.Opening;
        if (!pages.empty()) EXPECT_THAT(pages.front(), testing::StartsWith(moment.Opening));
    }
}

TEST(Download, CannotBeClosedAndTriesAgainAfterAFailure) {
    test::TestGame game;
    game.Play("network on");
    drive::TheLauncher().Delivery()->IsFailing = true;
    // Closing the message starts the download again, which fails again and brings the message
    // back.
    game.Play("wait UIGeneralInfoPopup\nclick UIGeneralInfoPopup/btnClose\nrun 1\nwait UIGeneralInfoPopup 1");

    drive::TheLauncher().Delivery()->IsFailing = false;
    // One byte per second keeps the popup open long enough to show that Escape does not close it.
    // The speed is then raised to let it finish.
    drive::TheLauncher().Delivery()->BytesPerSecond = 1;
    game.Play("click UIGeneralInfoPopup/btnClose\nwait-gone UIGeneralInfoPopup\nkey Escape\nrun 0.5");
    game.Play("wait UIDownloadAssetsPopup 0");
    drive::TheLauncher().Delivery()->BytesPerSecond = 1e8;
    game.Play("wait UIMainMenu\nwait-gone UIDownloadAssetsPopup 0");
}

TEST(Download, OfNothingNewClosesByItself) {
    test::TestGame game;
    game.Play("menu");
    // The wait itself is the check, as it ends only if the popup closes without a click.
    game.Await(PlayerNeeds::Prompts->ShowDownloadAssetsPopup({"bundle"}));
}

TEST(Download, InTheBackgroundWaitsForThePlayerOnMobileData) {
    test::TestGame game;
    game.Play("network mobile\nmenu\nrun 5");
    ASSERT_FALSE(AssetManager::BackgroundDownload_IsCompleted);

    drive::TheLauncher().Delivery()->IsFailing = true;
    game.Play(R"(show UIDownloadAssetsPopup
                 click UIDownloadAssetsPopup/btnContinue
                 run 1
                 click UIDownloadAssetsPopup/btnClose
                 wait-gone UIDownloadAssetsPopup 1)");

    drive::TheLauncher().Delivery()->IsFailing = false;
    // The background download is held, so that the completion checked below comes from the popup's
    // button.
    AssetManager::PauseBackgroundDownload();
    game.Play("show UIDownloadAssetsPopup\nclick UIDownloadAssetsPopup/btnContinue\nwait-gone UIDownloadAssetsPopup");
    EXPECT_TRUE(AssetManager::BackgroundDownload_IsCompleted);
    game.Play("show UIDownloadAssetsPopup\nexpect UIDownloadAssetsPopup/pbDownloadProgress 100%");
}

}  // namespace
}  // namespace vx
