/*
 * Feeds a player profile with table texts, as a server answer would, and checks what the rest of
 * the game reads from it: badges, offers, arenas, missions, chests and prompts. Rows go in through
 * LogIn or Receive, or are set directly on the objects that me hands out. Effects outside the
 * profile are read back as text from around->Calls and server.Calls, whose entries add up within a
 * test, so the order of steps matters. Preferences behind LocalUserData are a second store beside
 * the profile, and several results depend on both. Most queries take the time as an argument; only
 * a check without one needs the clock itself moved.
 */
#include "base/Clock.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/FreeCoinVideoData.h"
#include "data/economy/IAPData.h"
#include "data/missions/MissionDifficultyData.h"
#include "data/vehicles/VehicleData.h"
#include "player/RateNowManager.h"
#include "tests/player/ProfileTest.h"

namespace vx {
namespace {

using test::Await;
using test::TextOf;
using testing::ElementsAre;
using Profile = test::ProfileTest;

TEST_F(Profile, ALogInFillsANewProfileAndStartsAnalyticsOnce) {
    // Keeps a handle to the profile from before the login. It must be dead afterwards, because a
    // login replaces the profile instead of refilling it, so a handle kept across a login can't be
    // used.
    const auto before = me;
    LogIn({{DbTables::User, R"([{"timeZone":"1"}])"}, {DbTables::Chests, R"([{"slot":"1","type":"1"}])"}});
    EXPECT_FALSE(before.IsAlive());
    EXPECT_TRUE(me->GetChest(ChestSlot::PlaySlot1)->IsShowed);
    EXPECT_NE(me->TimeZoneData, nullptr);
    EXPECT_EQ(around->InShowroom, GeneralData::GetData()->FirstVehicle);
    Receive({{DbTables::User, R"([{"timeZone":"1"}])"}});

    // This login brings no tables, so the chest from the first one must be gone: nothing carries
    // over from one user to the next.
    LogIn({}, ServerCmd::user_loginBySocialUserId, 77);
    EXPECT_EQ(me->Chests.Count(), 0);
    EXPECT_EQ(LocalUserData::SavedUserID.Get(), 77);
    // The list covers both logins and the Receive between them. The repeated time zone and the
    // change to user 77 add no entries, so each call was made once.
    EXPECT_THAT(around->Calls, ElementsAre("analytics 42", "zone 1"));
}

TEST_F(Profile, AnAnswerForNoUserChangesNothing) {
    auto response = MakeRef<ServerResponse>(test::ResponseWith({{DbTables::User, R"([{"name":"Nobody"}])"}}));
    response->cmd = ServerCmd::user_loginBySocialUserId;
    // The answer has a login command and a filled user row, but user id 0. That alone must keep
    // the current profile object in place and its name empty.
    response->userID = 0;
    Await(ServerManager::Instance()->OnDatabaseChanged.RaiseAsync(response));
    EXPECT_EQ(UserManager::Me(), me);
    EXPECT_EQ(me->UserSaveData->Name, "");
}

TEST_F(Profile, ChoosingACarRefreshesWithoutARequest) {
    me->SetSelectedVehicle(VehicleType::Car_003);
    EXPECT_EQ(around->InShowroom, VehicleType::Car_003);
    // An empty ElementsAre matches only an empty list: the showroom changes with no request to the
    // server.
    EXPECT_THAT(server.Calls(), ElementsAre());
}

TEST_F(Profile, RemembersTheLeaguePositionBeforeItsLastChange) {
    // With -1 no position is remembered yet, so the first row received is stored as its own
    // predecessor: 5 and 10.
    LocalUserData::LastLeaderboardRank.Set(-1);
    LeagueSaveData entry(MyId, LocalUserData::GetLeagueActualSeed());
    // Only a change of rank moves the remembered pair. Score 20 at the same rank 5 leaves 5 and
    // 10; going to rank 3 stores the row before it, 5 and 20; score 40 at rank 3 again changes
    // nothing.
    for (const auto [rank, score, lastRank, lastScore] :
         {std::array{5, 10, 5, 10}, {5, 20, 5, 10}, {3, 30, 5, 20}, {3, 40, 5, 20}}) {
        entry.Rank = rank;
        entry.Score = score;
        Receive({{DbTables::League, TextOf(entry)}});
        EXPECT_EQ(LocalUserData::LastLeaderboardRank.Get(), lastRank) << score;
        EXPECT_EQ(LocalUserData::LastLeaderboardScore.Get(), lastScore) << score;
    }
}

TEST_F(Profile, DamagedPreferencesReadAsTheirDefaults) {
    // A stored 2 is neither 0 nor 1, and the flag must read as false, not as "anything but 0". The
    // two texts below likewise fall back to 0 and the earliest date instead of throwing.
    Preferences::SetInt("igrt", 2);
    Preferences::SetString("ui2", "damaged");
    Preferences::SetString("lfvbst", "soon");
    EXPECT_FALSE(LocalUserData::IsGameRated.Get());
    EXPECT_EQ(LocalUserData::SavedUserID.Get(), 0);
    EXPECT_EQ(LocalUserData::LastFreeVideoBadgeShowTime.Get(), DateTime::MinValue());
}

TEST_F(Profile, CarBadgesCountWhatCanBeImproved) {
    const test::LogCapture log;
    me->GetVehicle(VehicleType::None);
    // The car is selected but not owned, so even a million of both currencies gives no badge.
    LocalUserData::SelectedVehicle.Set(VehicleType::Car_002);
    for (const auto currency : {CurrencyType::Soft, CurrencyType::Hard}) Hold(currency, 1'000'000);
    EXPECT_EQ(me->GetTuningBadge(), 0) << "not owned";

    VehicleSaveData car(MyId, VehicleType::Car_002, 0, 99999);
    // Nitro already stands at the limit of the car's rank, which leaves three of the four tunings
    // open to buy.
    car.NitroLvlIdx = car.GetRankLimit() - 1;
    Receive({{DbTables::Vehicles, TextOf(car)}});
    // Three affordable tunings plus one for the rank, which the 99999 blueprints allow. With both
    // currencies at 0 the tunings drop out and the 1 for the rank stays.
    EXPECT_EQ(me->GetTuningBadge(), 3 + 1);
    for (const auto currency : {CurrencyType::Soft, CurrencyType::Hard}) Hold(currency, 0);
    EXPECT_EQ(me->GetTuningBadge(), 1);

    EXPECT_EQ(me->GetVehiclesBadgeCount(), 1);
    me->AddNewCarFlag(VehicleType::Car_004);
    me->AddNewCarFlag(VehicleType::Car_005);
    // Two flagged cars give 2 and not 1 + 2, so flags are not simply added to the count from
    // before.
    EXPECT_EQ(me->GetVehiclesBadgeCount(), 2);
}

TEST_F(Profile, RewardBadgesCountWhatCanBeClaimedNow) {
    const auto pass = me->GetBattlePassSaveData(now);
    // XP for level 2 opens levels 0, 1 and 2, hence 3 free rewards.
    pass->ActualXP = BattlePassData::GetData()->GetNeedXP(now, 2);
    EXPECT_EQ(me->GetClaimableBattlePassRewardCount(now), 3);
    // The paid track adds its own three rewards, and the free one of level 1 is taken: 3 + 3 - 1 =
    // 5.
    pass->IsPaid = true;
    pass->SetRewardedFree(1);
    EXPECT_EQ(me->GetClaimableBattlePassRewardCount(now), 5);

    // Both days get a score far above any likely target, yet only today's mission counts;
    // yesterday's can no longer be claimed.
    for (const DateTime day : {now, now.AddDays(-1)})
        me->GetDailyMissionSaveData(DailyMissionData::GetActualSeed(day), 0)->Score = 100'000'000;
    EXPECT_EQ(me->GetClaimableDailyMissionsCount(), 1);

    Receive({{DbTables::Messages, R"([{"id":"3"},{"id":"1"},{"id":"2"}])"},
             {DbTables::ReadMessage, R"([{"messageID":"1"}])"}});
    // Message 1 drops out because a ReadMessage row names it.
    EXPECT_THAT(LocalUserData::GetMessageRewardIds(me->GetMessages())->Items, ElementsAre(3, 2));
}

TEST_F(Profile, FreeVideosComeBackEachDay) {
    const int perDay = GeneralData::GetData()->FreeCoinVideoPerDay;
    LocalUserData::LastFreeVideoBadgeShowTime.Set(now);
    // With true, a badge already shown today hides the count; with false, the same moment gives
    // the full number of videos.
    EXPECT_EQ(me->GetFreeMenuBadgeCount(now, true), 0);
    EXPECT_EQ(me->GetFreeMenuBadgeCount(now, false), perDay);

    // Two more than the daily number must give 0 left, not -2. A day later both the video count
    // and the shown badge have lapsed.
    me->FreeCoinVideos->VideoCount = perDay + 2;
    me->FreeCoinVideos->LastShowTime = now;
    EXPECT_EQ(me->GetFreeVideoRemainingCount(now), 0);
    EXPECT_EQ(me->GetFreeMenuBadgeCount(now.AddDays(1), true), perDay);
}

TEST_F(Profile, ArenasOpenByTheTrophyRecordAndTheEntryPrice) {
    EXPECT_EQ(me->GetBestArenaForUserActualProgress(), ArenaType::Arena1);
    // The trophy record reaches Arena3, but the soft currency pays only for Arena2. GetBestArena
    // looks at the trophies alone, while the "actual progress" variant also needs the entry price.
    me->UserSaveData->MaxTrophy = ArenaData::GetData(ArenaType::Arena3)->UnlockUserTrophyCount;
    Hold(CurrencyType::Soft, ArenaData::GetData(ArenaType::Arena2)->GetEntryPriceAmount());
    EXPECT_EQ(me->GetBestArena(), ArenaType::Arena3);
    EXPECT_EQ(me->GetBestArenaForUserActualProgress(), ArenaType::Arena2);
    EXPECT_EQ(me->GetFreeVideoReward(), &FreeCoinVideoData::GetDatas()[2]->Reward.Reward);

    const auto offers = me->GetActualArenaOffers();
    // Stops the test here if there are fewer than two offers, since offers[1] is read below.
    ASSERT_GE(offers.size(), 2U);
    EXPECT_EQ(offers.back()->Type, ArenaType::Arena3);
    // After 99 purchases the first offer is used up, so the current offer moves on to the next in
    // the list.
    me->GetShopPurchase(offers[0]->SurvivalPackType)->BuyCount = 99;
    EXPECT_EQ(me->GetActualArenaOffer(), offers[1]);
}

TEST_F(Profile, OnlyAnEmptyPlaySlotWithARowIsFree) {
    // Slot 1 holds a started chest whose row gives no end time, and it counts as openable at once.
    // Slot 201 is empty but is no play slot, and the other play slots have no rows, so no slot is
    // free.
    Receive({{DbTables::Chests, R"([{"slot":"1","type":"1","started":"true"},{"slot":"201","type":"0"}])"}});
    EXPECT_FALSE(me->HasFreeChestSlot());
    EXPECT_THAT(me->GetOpenableChests(now), ElementsAre(me->GetChest(ChestSlot::PlaySlot1)));
    Receive({{DbTables::Chests, R"([{"slot":"1","type":"0"}])"}});
    EXPECT_TRUE(me->HasFreeChestSlot());
}

TEST_F(Profile, HasOneCarSeriesEventForEachClassAndOneMissionForEachOwnedCar) {
    const auto events = me->GetCarSeriesEvents(now);
    ASSERT_EQ(events.Count(), 3);
    for (const auto& [carClass, event] : events) EXPECT_EQ(event->GetVehicleData()->ClassType, carClass);
    EXPECT_FALSE(me->IsCarSeriesEventUnlocked(now));
    events.At(VehicleClassType::Class_B)->IsJoined = true;
    EXPECT_TRUE(me->IsCarSeriesEventUnlocked(now));
    // Joining counts for the current event only: seven days later it unlocks nothing.
    EXPECT_FALSE(me->IsCarSeriesEventUnlocked(now.AddDays(7)));

    // One blueprint makes a car owned. Index 999 lies past the last mission of Car_001, so that
    // car adds nothing and the list holds only the first mission of Car_002.
    for (const auto car : {VehicleType::Car_001, VehicleType::Car_002}) me->GetVehicle(car)->BlueprintAmount = 1;
    me->GetVehicleMissionSaveData(VehicleType::Car_001)->Index = 999;
    EXPECT_THAT(me->GetActualVehicleMissions(),
                ElementsAre(VehicleMissionData::GetMissionDataByIndex(VehicleType::Car_002, 0)));
}

TEST_F(Profile, AsksForNewBlueprintDealsOnceTheyAreStale) {
    for (const IAPData* offer : IAPData::GetDatas()) {
        // Called ahead of the filter, so a purchase row is asked for with every offer; only
        // blueprint offers then get an arena and a fresh date.
        const auto row = me->GetShopPurchase(offer->Type);
        if (!offer->IsBlueprintOffer) continue;
        row->ArenaType = ArenaType::Arena1;
        row->LastBuyDate = now;
    }
    Await(me->CheckShopDeals());
    EXPECT_THAT(server.Calls(), ElementsAre());
    // CheckShopDeals takes no time, so the clock has to move. A full day makes the deals stale,
    // and one request covers them all.
    Clock::Skip(24h);
    Await(me->CheckShopDeals());
    EXPECT_THAT(server.Calls(), ElementsAre("user_updateShopDealArena()"));
}

TEST_F(Profile, DownloadsEachMissingBundleOnce) {
    const auto bundleOf = [](VehicleType car) { return VehicleData::GetData(car)->Vehicle_Ingame.AssetBundleName; };
    me->GetVehicle(VehicleType::Car_005)->BlueprintAmount = 1;
    // Car_005 is named twice, as an owned car and as an extra, but its bundle may load only once.
    // Car_015 is neither and must not load.
    const std::vector extra{MakeRef<VehicleSaveData>(7, VehicleType::Car_012), me->GetVehicle(VehicleType::Car_005)};
    Await(me->DownloadNeededAssets(false, extra));
    // By now nothing is left to fetch, so the second pass adds no "download" entry.
    Await(me->DownloadNeededAssets(false, extra));

    EXPECT_THAT(around->Calls, ElementsAre("download"));
    for (const auto [car, count] :
         {std::pair{VehicleType::Car_005, 1}, {VehicleType::Car_012, 1}, {VehicleType::Car_015, 0}})
        EXPECT_EQ(std::ranges::count(around->Loaded, bundleOf(car)), count) << car;
}

TEST_F(Profile, AsksForARatingAfterAGoodMomentAndSixRaces) {
    RateNowManager& rating = *RateNowManager::Instance();
    // Returns the total number of calls so far, not the new ones, so an unchanged number means no
    // prompt.
    const auto promptsAfter = [&](int races) {
        me->UserSaveData->PlayCount = races;
        Await(rating.CheckRateNow());
        return around->Calls.size();
    };
    rating.HasPositiveEvent = true;
    // Five races are too few, but the good moment is kept, and the sixth race uses it up. The
    // seventh has none left, and after a rating even a new one brings no prompt.
    EXPECT_EQ(promptsAfter(5), 0U);
    EXPECT_EQ(promptsAfter(6), 1U);
    EXPECT_EQ(promptsAfter(7), 1U);
    rating.HasPositiveEvent = true;
    LocalUserData::IsGameRated.Set(true);
    EXPECT_EQ(promptsAfter(8), 1U);
}

}  // namespace
}  // namespace vx
