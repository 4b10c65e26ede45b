/// The game's own client against the server.
#include "base/Bitmap.h"
#include "base/Clock.h"
#include "base/Http.h"
#include "base/Settings.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/IAPData.h"
#include "data/social/MessageData.h"
#include "server/ClientInfoManager.h"
#include "server/ContentStorage.h"
#include "server/InstallationSecret.h"
#include "server/protocol/SimulatedServices.h"
#include "tests/support/backend/TestPlayer.h"

namespace vx::backend {
namespace {

using namespace std::chrono_literals;
using enum CurrencyType;
using enum ServerCmd;
using test::Profile;
using test::TestPlayer;

Ref<LocalUserData> Me() {
    return UserManager::Me();
}

int32_t Held(CurrencyType type) {
    return Me()->GetCurrency(type)->Amount;
}

TEST(RealClient, ANewPlayerGetsAllThatTheFirstScreensNeed) {
    const test::LogCapture log;
    TestPlayer player;
    const GeneralData& general = *GeneralData::GetData();

    EXPECT_EQ(general.GetBotData(TestPlayer::Id()), nullptr);
    EXPECT_EQ(Held(Soft), general.PlayerInitialItems.GetCurrency(Soft));
    EXPECT_TRUE(Me()->HasCurrency({CarKeyGold, 0}));
    EXPECT_TRUE(Me()->GetSelectedVehicle()->IsOwned());
    EXPECT_TRUE(Me()->GetSelectedVehicle()->IsFuelInMax(ServerManager::Now()));
    EXPECT_EQ(Me()->Chests.Count(), 7);
    EXPECT_TRUE(Me()->GetChest(ChestSlot::Free1)->IsReadyToOpen(ServerManager::Now()));
    ASSERT_EQ(Me()->GetMessages().size(), 1u);
    EXPECT_TRUE(Me()->MessageRewards.GetReward(Me()->GetMessages()[0]->Id));
    EXPECT_EQ(Me()->UserSaveData->CountryCode, "GBR");

    player.Await(Me()->CheckShopDeals());
    EXPECT_EQ(Me()->GetShopPurchase(IAPType::BluePrintC)->ArenaType, ArenaType::Arena1);
    EXPECT_TRUE(Me()->CheckShopDeals().IsCompleted()) << "asked for the deals twice in a day";
    EXPECT_EQ(log.Text(), "");
}

TEST(RealClient, TheVeteranIsInMidGame) {
    const test::LogCapture log;
    TestPlayer player(Profile::Veteran);

    EXPECT_TRUE(Me()->UserSaveData->IsGDPRAccepted);
    EXPECT_TRUE(Me()->UserSaveData->IsTutorialCompleted(TutorialType::Ingame));
    EXPECT_TRUE(Me()->UserSaveData->IsTutorialCompleted(TutorialType::BattlePass));
    EXPECT_EQ(Me()->GetBestArenaForUserActualProgress(), ArenaType::Arena6);
    EXPECT_EQ(Me()->Vehicles.Where([](const auto& car) { return car.IsOwned(); }).size(), 12u);
    EXPECT_GT(Me()->GetVehiclesBadgeCount(), 0);
    EXPECT_EQ(Me()->GetOpenableChests(ServerManager::Now()).size(), 1u);
    EXPECT_TRUE(Me()->GetLeagueSaveData()->Inited);
    ASSERT_TRUE(Me()->GetMyClan());
    EXPECT_TRUE(Me()->GetClanLeagueSaveData()->Inited);
    EXPECT_FALSE(Me()->GetClanMedals(Me()->GetMyClan()).empty());
    EXPECT_FALSE(player.Race(ArenaType::Arena6)->HasError());

    const int32_t coins = Held(Soft);
    EXPECT_EQ(player.Server().MakeVeteran(GetInstallationSecret()), TestPlayer::Id());
    player.LogIn();
    EXPECT_EQ(Held(Soft), coins);
    EXPECT_EQ(log.Text(), "");
}

TEST(RealClient, LostRepliesGrantOnce) {
    TestPlayer player;
    const int32_t coins = Held(Soft);
    player.Server().DropReplies(2);
    const test::LogCapture log;

    EXPECT_FALSE(player.Run(user_convertGoldToCoin, {100})->HasError());
    EXPECT_THAT(log.Text(), testing::HasSubstr("Null response"));
    player.LogIn();
    EXPECT_EQ(Held(Soft), coins + 100);
}

TEST(RealClient, ARaceWhoseAnswersAreAllLostIsPaidOnceWhenReportedAgain) {
    TestPlayer player;
    const VehicleType car = Me()->GetSelectedVehicle()->Type;
    player.Run(user_getRaceInfos, {ArenaType::Arena1, ""});
    player.Run(user_startGame, {ArenaType::Arena1, car, false});
    const int32_t coins = Held(Soft);
    const CmdParams report = test::RaceReport(ArenaType::Arena1, 1, car, test::HandedOut(*Me(), ArenaType::Arena1));

    player.Server().DropReplies(3);
    EXPECT_EQ(player.Run(user_endGame, report)->error, ServerError::Timeout);
    EXPECT_FALSE(player.Run(user_endGame, report)->HasError());
    EXPECT_EQ(Held(Soft), coins + ArenaData::GetData(ArenaType::Arena1)->GetRewardAmount());
    EXPECT_EQ(Me()->UserSaveData->PlayCount, 1);
}

TEST(RealClient, DelayedRepliesWaitForTheClock) {
    TestPlayer player;
    player.Server().DelayReplies(2s);
    const double start = Clock::RealTime();
    EXPECT_FALSE(player.Run(user_setGDPR, {true, 2})->HasError());
    EXPECT_NEAR(Clock::RealTime() - start, 2, 0.2);
}

TEST(RealClient, FollowsMaintenanceAndVersionChanges) {
    TestPlayer player;
    player.Server().SetMaintenance(true);
    EXPECT_EQ(player.Run(user_setGDPR, {true, 2})->error, ServerError::ServerMaintenance);
    player.Server().SetMaintenance(false);
    player.Server().SetServerVersion("2");
    EXPECT_FALSE(player.Run(user_setGDPR, {true, 2})->HasError());
    EXPECT_EQ(ClientInfoManager::Instance()->GetServerVersion(), "2");

    player.Server().SetServerVersion(std::nullopt);
    EXPECT_TRUE(player.Run(user_setGDPR, {true, 2})->HasError());
    EXPECT_TRUE(ClientInfoManager::Instance()->IsForceUpdateRequired());
}

TEST(RealClient, ABannedPlayerCanOnlyLogIn) {
    TestPlayer player;
    player.Server().Ban(TestPlayer::Id(), 1h);
    EXPECT_EQ(player.Run(user_setGDPR, {true, 2})->error, ServerError::UserTemporaryBanned);
    // The refusal tells when the ban ends.
    EXPECT_TRUE(Me()->BannedUser->IsBannedNow(ServerManager::Now() + 59min));
    EXPECT_FALSE(Me()->BannedUser->IsBannedNow(ServerManager::Now() + 61min));
    player.LogIn();
    EXPECT_TRUE(Me()->BannedUser->IsBannedNow(ServerManager::Now()));
    Clock::Skip(61min);
    EXPECT_FALSE(player.Run(user_setGDPR, {true, 2})->HasError());

    player.Server().Ban(TestPlayer::Id());
    EXPECT_EQ(player.Run(user_setGDPR, {true, 2})->error, ServerError::UserPermanentBanned);
    EXPECT_TRUE(Me()->BannedUser->IsPermanent);
    player.Server().Unban(TestPlayer::Id());
    EXPECT_FALSE(player.Run(user_setGDPR, {true, 2})->HasError());
}

TEST(RealClient, MessagesRideOnAnswersAndExpireWithoutTouchingUnsentSettings) {
    TestPlayer player;
    Me()->UserSaveData->SetIsMusicEnabled(false);
    player.Run(user_setUserSettings, {Me()->UserSaveData->GetSettings()});
    Me()->UserSaveData->SetIsTilt(true);

    player.Server().SendMessage(TestPlayer::Id(),
                                {.Title = "Gift", .DurationHours = 1, .RewardCurrencies = {{Hard, 5}}});
    player.Run(user_setGDPR, {true, 2});
    ASSERT_EQ(Me()->GetMessages().size(), 2u);
    for (const auto& message : Me()->GetMessages()) EXPECT_TRUE(Me()->MessageRewards.GetReward(message->Id));
    EXPECT_TRUE(Me()->UserSaveData->IsTilt());

    Clock::Skip(2h);
    player.Run(user_setGDPR, {true, 2});
    EXPECT_EQ(Me()->GetMessages().size(), 1u);
    player.LogIn();
    EXPECT_FALSE(Me()->UserSaveData->IsMusicEnabled());
}

TEST(RealClient, ADepartedMemberLeavesTheClientsTable) {
    TestPlayer player(Profile::Veteran);
    const int64_t clanId = Me()->UserSaveData->ClanId;
    const size_t members = Me()->ClanMembers.GetMembers(clanId).size();
    player.Run(user_leaveClan, {clanId});
    EXPECT_FALSE(Me()->GetMyClan());
    EXPECT_EQ(Me()->ClanMembers.GetMembers(clanId).size(), members - 1);
}

TEST(RealClient, ReachesTheProbeThePicturesAndTheCountryLookup) {
    TestPlayer player;
    EXPECT_TRUE(player.Await(ServerManager::IsInternetReachable()));

    const auto picture =
        player.Await(Http::Get(Settings::Get("SocialGraphAddress") + "/7/picture?width=120&height=120"));
    EXPECT_EQ(Bitmap::DecodePng(AsBytes(picture.Body), "picture").Width, 120);

    const auto lookUp = [&](CountryLookup state) {
        player.Server().SetCountryLookup(state);
        return player.Await(Http::Get(Settings::Get("GeolocationAddress") + "/json/?key=any"));
    };
    EXPECT_THAT(lookUp(CountryLookup::Working).Body, testing::HasSubstr(R"("country_code_iso3":"GBR")"));
    EXPECT_THAT(lookUp(CountryLookup::InvalidRecord).Body, testing::HasSubstr(R"("country_code_iso3":"")"));
    EXPECT_EQ(lookUp(CountryLookup::BadStatus).Status, 500);
    EXPECT_FALSE(lookUp(CountryLookup::Down).HasResponse());
}

}  // namespace
}  // namespace vx::backend
