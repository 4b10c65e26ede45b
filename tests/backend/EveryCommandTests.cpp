/// One player's way through every command that the game sends.
#include <set>

#include "backend/commands/Command.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/ChestData.h"
#include "data/economy/IAPData.h"
#include "data/economy/MonthlyCardData.h"
#include "data/economy/WeeklyRewardData.h"
#include "data/missions/MissionDifficultyData.h"
#include "data/shared/IntList.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"
#include "tests/backend/ServerTest.h"

namespace vx::backend {
namespace {

using enum CurrencyType;
using enum ServerCmd;
using Reason = ServerRewardReason;

constexpr VehicleType Car = Installation::Car;
constexpr ArenaType Arena = ArenaType::Arena1;
constexpr VehicleClassType ClassA = VehicleClassType::Class_A;
const std::string SignInId(32, 'a');

struct Step {
    ServerCmd Cmd;
    /// May also set the scene.
    std::function<CmdParams()> Arguments;
    std::function<bool()> HasWorked;
};

std::function<CmdParams()> With(CmdParams arguments = {}) {
    return [=] { return arguments; };
}

DateTime Now() {
    return Clock::UtcNow();
}

class EveryCommand : public ServerTest {
protected:
    void Take(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(ToString(step.Cmd));
            const CmdParams arguments = step.Arguments();
            for (const auto& purse : player.Me->Currencies.Values()) before[purse->Type] = purse->Amount;
            answer = player.Send(step.Cmd, arguments);
            ASSERT_EQ(answer.error, ServerError::no_error);
            EXPECT_TRUE(step.HasWorked());
            ExpectMirrorIsComplete();
            sent.insert(step.Cmd);
        }
    }

    /// The answers so far must have carried every change that a new log-in shows.
    void ExpectMirrorIsComplete() {
        const auto fresh = MakeRef<UserData>();
        fresh->UpdateChanges(player.Wire.LogIn());
        const auto expectSame = [&](auto table) {
            std::set<std::string> mirrored;
            for (const auto& row : (Me().*table).Values()) mirrored.insert(row->ToRow().ToJsonObject());
            for (const auto& row : ((*fresh).*table).Values())
                EXPECT_THAT(mirrored, testing::Contains(row->ToRow().ToJsonObject()));
        };
        std::apply([&](auto... tables) { (expectSame(tables), ...); },
                   std::tuple(&UserData::Currencies, &UserData::Vehicles, &UserData::VehicleItems, &UserData::Arenas,
                              &UserData::Chests, &UserData::ShopPurchases, &UserData::Purchases, &UserData::BattlePass,
                              &UserData::DailyMissions, &UserData::VehicleMissions, &UserData::CarSeriesEvents,
                              &UserData::CarSeriesEventArenas, &UserData::Clans));
    }

    UserData& Me() { return *player.Me; }
    UserSaveData& User() { return player.User(); }
    VehicleSaveData& MyCar() { return *Me().GetVehicle(Car); }
    ChestSaveData& Chest(ChestSlot slot) { return *Me().GetChest(slot); }
    BattlePassSaveData& Pass() { return *Me().GetBattlePassSaveData(BattlePassData::GetActualSeed(Now())); }
    int32_t Gain(CurrencyType type) { return player.Held(type) - before[type]; }
    bool Shows(Reason reason) const { return answer.DatabaseChanges->GetReward(reason).has_value(); }
    bool OpensChest(Reason reason) const {
        return Shows(reason) && answer.DatabaseChanges->GetChestReward(reason)->size() == 1;
    }

    CmdParams ChestArguments(ChestSlot slot, int64_t last) {
        return {slot, Chest(slot).Type, Chest(slot).ArenaType, last};
    }

    std::vector<Step> AccountSteps();
    std::vector<Step> RaceSteps();
    std::vector<Step> GarageSteps();
    std::vector<Step> ChestSteps();
    std::vector<Step> ShopSteps();
    std::vector<Step> RewardSteps();
    std::vector<Step> CarSeriesSteps();
    std::vector<Step> BoardSteps();
    std::vector<Step> ClanSteps();

    Installation player = Newcomer();
    ServerResponse answer;
    std::map<CurrencyType, int32_t> before;
    std::set<ServerCmd> sent;
};

std::vector<Step> EveryCommand::AccountSteps() {
    return {
        {user_login, With({"1.2.3", 1, "push token", "FRA"}),
         [&] { return User().Version == "1.2.3" && User().CountryCode == "FRA"; }},
        {user_setGDPR, With({true, 2}), [&] { return User().IsGDPRAccepted && User().GDPRFlags == 2; }},
        {user_completeTutorial, With({IntList{{1, 3, 64, -1}}}), [&] { return User().TutorialFlags == 0b1010; }},
        {user_setUserSettings, With({12345}), [&] { return User().Settings == 12345; }},
        {user_changeUserName, With({"A&B='; --Ace"}), [&] { return User().Name == "A&B='; --Ace"; }},
        {user_getSocialUserInfo, With({SignInId + "b", "Ace", ""}), [&] { return User().SocialId == SignInId + "b"; }},
        {user_logoutFromSocial, With(), [&] { return player.LogIn(), User().SocialId.empty(); }},
        {user_setSocialUserId, With({SignInId, "Ace"}), [&] { return User().SocialId == SignInId; }},
        {user_loginBySocialUserId, With({SignInId, "1.0.0", 1, ""}), [&] { return MyCar().IsOwned(); }},
        {user_setUserFacebookId, With({"55", "token", "Ace"}),
         [&] { return User().FacebookID == "55" && User().FacebookToken == "token"; }},
        {user_setUserFacebookRewarded, With(), [&] { return User().FBRewarded && Shows(Reason::FBLoginReward); }},
    };
}

std::vector<Step> EveryCommand::RaceSteps() {
    const ArenaData* arena = ArenaData::GetData(Arena);
    const VehicleType borrowed = GeneralData::GetData()->TutorialVehicle;
    const auto search = [this](ArenaType where) {
        return [this, where] {
            player.Me->LastRaceInfos.Clear();
            return CmdParams{where, "Ace"};
        };
    };
    const auto report = [this](ArenaType where, int place, VehicleType car) {
        return [=, this] { return test::RaceReport(where, place, car, test::HandedOut(*player.Me, where)); };
    };
    const auto found = [&] { return Me().LastRaceInfos.Count() == 3; };
    return {
        {user_getRaceInfos, search(ArenaType::Tutorial), found},
        {user_startGame, With({ArenaType::Tutorial, borrowed, false}), [&] { return Gain(Soft) == 0; }},
        {user_endGame, report(ArenaType::Tutorial, 1, borrowed),
         [&] {
             return Shows(Reason::IngameTutorialReward) && User().PlayCount == 1 &&
                    !Chest(ChestSlot::PlaySlot1).HasChest();
         }},
        {user_getRaceInfos, search(Arena), found},
        {user_startGame, With({Arena, Car, false}),
         [=, this] { return Gain(Soft) == -arena->GetEntryPriceAmount() && !MyCar().IsFuelInMax(Now()); }},
        {user_endGame, report(Arena, 4, Car),
         [&] {
             return User().RacePos4 == 1 && Chest(ChestSlot::PlaySlot1).Type == ChestType::Bronze &&
                    !Chest(ChestSlot::PlaySlot1).Started;
         }},
        {user_giveArenaEnterPriceBack, With({Arena}), [=, this] { return Gain(Soft) == arena->GetEntryPriceAmount(); }},
        {user_getRaceInfos, search(Arena), found},
        {user_startGame, With({Arena, Car, true}), [&] { return Gain(Soft) == 0; }},
        {user_endGame, report(Arena, 1, Car),
         [=, this] {
             return Gain(Soft) == arena->GetRewardAmount() && User().MaxTrophy == arena->GetWinTrophiesCount() &&
                    Chest(ChestSlot::PlaySlot2).HasChest() && !Chest(ChestSlot::PlaySlot2).Started;
         }},
    };
}

std::vector<Step> EveryCommand::GarageSteps() {
    const VehicleData* car = VehicleData::GetData(Car);
    const auto kind = VehicleItemType::Wheel;
    const ItemData* wheel = VehicleItemData::GetItemDatas(kind).back();
    const auto riches = [=, this] {
        Grant(player, {.Currencies = {{Soft, 1'000'000}, {Hard, 5000}, {wheel->GetBluePrintCurreny(), 2}},
                       .Vehicles = {{Car, car->GetLevelData(1)->BluePrintAmount +
                                              car->GetLevelData(2)->BluePrintAmount + 1 - MyCar().BlueprintAmount}}});
        return CmdParams{Car};
    };
    const auto afterRace = [this] { return player.Race(Arena), CmdParams{Car}; };
    return {
        {user_vehicleStartRefill, riches,
         [=, this] { return MyCar().IsRefilling(Now()) && MyCar().GetFuel(Now()) == car->MaxFuel - 2; }},
        {user_vehicleEnergyRefillVideo, With({Car}),
         [&] { return MyCar().IsFuelInMax(Now()) && !MyCar().IsRefilling(Now()); }},
        {user_vehicleEnergyRefillPaid, afterRace, [&] { return MyCar().IsFuelInMax(Now()) && Gain(Hard) < 0; }},
        {user_upgradeVehicle, With({Car, 0}),
         [=, this] {
             return MyCar().RankIdx == 1 && -Gain(Soft) == car->GetLevelData(0)->Price.GetCurrencyAmount(Soft);
         }},
        {user_rankUpVehicle, With({Car, 1}),
         [=, this] {
             return MyCar().RankIdx == 2 && MyCar().BlueprintAmount == 1 &&
                    -Gain(Soft) == car->GetLevelData(1)->Price.GetCurrencyAmount(Soft);
         }},
        {user_upgradeVehicleStat, With({Car, StatType::NITRO, 0, false}),
         [&] { return MyCar().NitroLvlIdx == 1 && Gain(Soft) < 0; }},
        {user_upgradeVehicleStat, With({Car, StatType::POWER, 0, true}),
         [&] { return MyCar().PowerLvlIdx == 1 && Gain(Soft) == 0; }},
        {user_buyVehicleItem, With({Car, kind, wheel->Id}),
         [=, this] { return MyCar().GetItemId(kind) == wheel->Id && Gain(wheel->GetBluePrintCurreny()) == -1; }},
        {user_equipVehicleItem, With({Car, kind, car->DefaultWheelId}),
         [=, this] { return MyCar().GetItemId(kind) == car->DefaultWheelId; }},
        {user_sellVehicleItem, With({kind, wheel->Id, 1}),
         [=, this] { return Gain(wheel->GetBluePrintCurreny()) == -1 && Shows(Reason::SellVehicleItemReward); }},
    };
}

std::vector<Step> EveryCommand::ChestSteps() {
    using enum ChestSlot;
    const auto allVideos = [this] {
        for (int i = 0; i < 9; ++i) player.Do(user_showChestVideo, {DailyLoginPremium});
        EXPECT_EQ(Chest(DailyLoginPremium).VideoCount, FreeChestData::GetData(DailyLoginPremium)->NeededVideoCount);
        return CmdParams{DailyLoginPremium};
    };
    return {
        {user_collectChest, [&] { return ChestArguments(PlaySlot1, 0); },
         [&] { return Chest(PlaySlot1).IsOpeningInProgress(Now()); }},
        {user_speedUpChest, [&] { return ChestArguments(PlaySlot1, Chest(PlaySlot1).OpenTime.Ticks()); },
         [&] { return OpensChest(Reason::ArenaChest) && Gain(Hard) < 0 && !Chest(PlaySlot1).HasChest(); }},
        {user_collectChest, [&] { return ChestArguments(PlaySlot2, 0); },
         [&] { return Chest(PlaySlot2).IsOpeningInProgress(Now()); }},
        {user_speedUpChestVideo, [&] { return ChestArguments(PlaySlot2, 0); },
         [&] { return Chest(PlaySlot2).IsReadyToOpen(Now()); }},
        {user_collectChest, [&] { return ChestArguments(PlaySlot2, 0); },
         [&] { return OpensChest(Reason::ArenaChest) && Gain(Soft) > 0 && !Chest(PlaySlot2).HasChest(); }},
        {user_openFreeVideoChest, With(),
         [&] { return OpensChest(Reason::FreeChest1) && !Chest(Free1).IsReadyToOpen(Now()); }},
        {user_openFreeVideoChest, With(), [&] { return OpensChest(Reason::FreeChest2); }},
        {user_showChestVideo, With({DailyLoginPremium}), [&] { return Chest(DailyLoginPremium).VideoCount == 1; }},
        {user_buyChestForVideoCount, allVideos,
         [&] { return OpensChest(Reason::PremiumVideoReward) && Chest(DailyLoginPremium).VideoCount == 0; }},
    };
}

std::vector<Step> EveryCommand::ShopSteps() {
    const IAPData* deal = IAPData::GetData(IAPType::BluePrintC);
    const MonthlyCardData* card = MonthlyCardData::GetData(1);
    const BattlePassData* pass = BattlePassData::GetData();
    const auto grantsWhatCardShows = [=, this] {
        SeededRandom random = deal->GetRandom(Now());
        const auto shown = deal->Reward.GetReward(random, {.ArenaType = Me().GetShopPurchase(deal->Type)->ArenaType});
        return answer.DatabaseChanges->GetReward(Reason::BuyIAP)->Reward == shown.Reward &&
               -Gain(Hard) == deal->GetPrice(0).GetCurrencyAmount(Hard);
    };
    const auto nextMonth = [=] { return Clock::Skip(31 * 24h), CmdParams{ReceiptFor(pass->BundlePrice)}; };
    const auto todaysSale = [] { return CmdParams{WeeklyRewardData::GetRandomWeeklyReward(Now())->Id, 0, ""}; };
    return {
        {user_updateShopDealArena, With(),
         [=, this] { return Me().GetShopPurchase(deal->Type)->ArenaType == Me().GetHighestArenaData()->Type; }},
        {user_buyIAP, With({deal->Type, ""}), grantsWhatCardShows},
        {user_buyIAP, With({IAPType::HCPack1, ReceiptFor(IAPData::GetData(IAPType::HCPack1)->Price)}),
         [&] { return Gain(Hard) > 0 && Me().Purchases.Count() == 1; }},
        {user_convertGoldToCoin, With({101}),
         [&] { return Gain(Soft) == 101 && -Gain(Hard) == GeneralData::GetData()->GetGoldPrice(101); }},
        {user_showFreeCoinVideo, With(),
         [&] { return Shows(Reason::FreeCoinVideo) && Me().FreeCoinVideos->GetVideoCount(Now()) == 1; }},
        {user_buyWeeklyReward, todaysSale,
         [&] {
             return Shows(Reason::WeeklyReward) &&
                    Me().GetWeeklyRewardSaveData(WeeklyRewardData::GetActualSeed(Now()), Now())->ActualIndex == 1;
         }},
        {user_buyMonthlyCard, With({1, ReceiptFor(card->Price)}),
         [=, this] {
             return Me().MonthlyCard->GetRemainingDays(Now()) == 30 &&
                    Gain(Hard) == card->PurchaseReward.GetCurrency(Hard);
         }},
        {user_renewMonthlyCard, With({1, ReceiptFor(card->Price)}),
         [=, this] {
             return Me().MonthlyCard->GetRemainingDays(Now()) == 60 &&
                    Gain(Hard) == card->RenewReward.GetCurrency(Hard);
         }},
        {user_buyBattlePass, With({ReceiptFor(pass->Price)}), [&] { return Pass().IsPaid; }},
        {user_buyBattlePassBundle, nextMonth,
         [=, this] { return Pass().IsPaid && Pass().ActualXP == pass->BundleRewardKeys; }},
    };
}

std::vector<Step> EveryCommand::RewardSteps() {
    const auto daily = [this](int index) {
        return Me().GetDailyMissionSaveData(DailyMissionData::GetActualSeed(Now()), index);
    };
    const int replacement = DailyMissionData::GetReplaceMissionIndex(0);
    const auto raceUntilClaimable = [this](const MissionSaveData& row) {
        for (int race = 0; race < 30 && !row.IsClaimable(); ++race)
            player.Race(Arena, 1, {{{row.GetMissionData()->MissionType, 50}}});
    };
    const auto welcomeBack = [this] {
        return Me()
            .Messages.Where([](const auto& message) { return message.Title == "Message_welcomeback_title"; })
            .at(0)
            ->Id;
    };
    return {
        {user_addBattlePassReward, With({1, 0}),
         [&] { return Pass().RewardedFree == "01" && Shows(Reason::BattlePassReward); }},
        {user_addBattlePassReward, With({1, 1}), [&] { return Pass().RewardedPaid == "01"; }},
        {user_skipDailyMission, With({0}), [=] { return daily(0)->IsSkipped; }},
        {user_claimDailyMissionReward, [=] { return raceUntilClaimable(*daily(replacement)), CmdParams{replacement}; },
         [=, this] {
             return daily(replacement)->IsRewarded && daily(0)->Score == 0 && Shows(Reason::DailyMissionReward);
         }},
        {user_claimVehicleMissionReward,
         [=, this] { return raceUntilClaimable(*Me().GetVehicleMissionSaveData(Car)), CmdParams{Car}; },
         [&] {
             return Me().GetVehicleMissionSaveData(Car)->Index == 1 && Me().GetVehicleMissionSaveData(Car)->Score == 0;
         }},
        {user_getMessageReward, With({UIntList()}),
         [=, this] { return Me().MessageRewards.GetReward(welcomeBack()).has_value(); }},
        {user_readMessage, [=] { return CmdParams{welcomeBack()}; },
         [&] { return OpensChest(Reason::Message) && Gain(Hard) > 0 && Gain(Soft) > 0; }},
        {user_readMessage, [=] { return CmdParams{welcomeBack()}; },
         [&] { return !Shows(Reason::Message) && Gain(Hard) == 0; }},
    };
}

std::vector<Step> EveryCommand::CarSeriesSteps() {
    const std::string week = CarSeriesEventData::GetActualSeed(Now());
    const VehicleType car = CarSeriesEventData::GetRandomVehicleByClass(week, ClassA)->Type;
    const auto progress = [=, this] { return Me().GetCarSeriesEventArenaSaveData(week, ClassA, Arena); };
    const auto start = [=, this] {
        player.Do(user_vehicleEnergyRefillVideo, {car});
        player.Do(user_startCarSeriesGame, {ClassA, week, Arena});
    };
    const auto success = [=] {
        const MissionData mission = progress()->GetActualMission(Now()).value();
        return CmdParams{ClassA, car, Arena,
                         ServerMissionSaveDataList{{{mission.MissionType, static_cast<float>(mission.TargetValue)}}}};
    };
    const auto finishArena = [=, this] {
        for (int mission = 1; mission < CarSeriesArenaData::SlotCount; ++mission)
            start(), player.Do(user_endCarSeriesGame, success());
        return CmdParams{ClassA, Arena};
    };
    const auto withoutCar = [=, this] { return Grant(player, {.Vehicles = {{car, -1000}}}), CmdParams{car}; };
    return {
        {user_buyVehicleBlueprint, withoutCar,
         [=, this] { return Me().GetVehicle(car)->IsOwned() && Shows(Reason::BuyVehicleBlueprint); }},
        {user_joinCarSeries, With({ClassA}), [=, this] { return Me().CarSeriesEvents.Values().at(0)->IsJoined; }},
        {user_startCarSeriesGame, With({ClassA, week, Arena}),
         [=, this] { return !Me().GetVehicle(car)->IsFuelInMax(Now()); }},
        {user_endCarSeriesGame, With({ClassA, car, Arena, ServerMissionSaveDataList()}),
         [=] { return progress()->MissionIdx == 0 && progress()->PlayCount == 1; }},
        {user_endCarSeriesGame, [=] { return start(), success(); },
         [=, this] { return progress()->MissionIdx == 1 && Shows(Reason::CarSeriesMissionReward); }},
        {user_collectCarSeriesArenaReward, finishArena,
         [=, this] { return progress()->IsRewarded && Shows(Reason::CarSeriesArenaReward); }},
    };
}

std::vector<Step> EveryCommand::BoardSteps() {
    const std::string week = LeagueTierData::GetActualSeed(Now());
    const auto friends = SimulatedFriendIds();
    const auto nextWeek = [=, this] {
        for (int race = 0; race < 20; ++race) player.Race(Arena);
        const LeagueSaveData finished = *player.ThisWeek();
        Clock::Skip(7 * 24h);
        return CmdParams{week, finished.Group, finished.ActualTier};
    };
    const auto seesChampion = [this] {
        UserData other;
        other.SetUserInfo(answer);
        return other.GetGlobalLeaderboardSaveData()->Rank == 1 && other.GetXPLevel() > 1 &&
               other.UserSaveData->RacePos1 > 0;
    };
    const auto champion = [this] { return CmdParams{Me().GlobalLeaderboard.Values().at(0)->UserId, 0}; };
    return {
        {user_insertLeagueData, With(), [&] { return player.ThisWeek()->Inited && player.ThisWeek()->Group >= 1; }},
        {user_getLeague, With({week}),
         [=, this] {
             return std::ssize(Me().LeagueMembers.GetMembers(week)) ==
                    player.ThisWeek()->GetLeagueTierData()->GroupMemberCount;
         }},
        {user_setLeagueRewardShowed, nextWeek,
         [&] { return Shows(Reason::LeagueEndReward) && player.ThisWeek()->Inited; }},
        {user_getGlobalLeaderboard, With(),
         [&] { return Me().GlobalLeaderboard.Count() == 61 && Me().GetGlobalLeaderboardSaveData()->Rank > 60; }},
        {user_getGlobalUserInfo, champion, seesChampion},
        {user_getFriendLeaderboard, With({StringList{friends}}),
         [=, this] { return std::cmp_equal(Me().FriendLeaderboard.Count(), friends.size() + 1); }},
    };
}

std::vector<Step> EveryCommand::ClanSteps() {
    const auto joinable = [this] {
        for (const auto& clan : Me().ClanSearches.Values())
            if (clan->IsJoinAvailable(LeagueTier::Tier1) == ClanSaveData::JoinResult::Success)
                return CmdParams{clan->ClanId};
        return CmdParams{0};
    };
    const auto myClan = [this] { return CmdParams{User().ClanId}; };
    const auto members = [this] { return Me().ClanMembers.GetMembers(User().ClanId); };
    const std::string lastMonth = ClanLeagueTierData::GetLastSeed(Now());
    const auto recruit = [=, this] {
        Clock::Skip(6h);
        player.LogIn();
        return CmdParams{User().ClanId, members().at(0)->UserId};
    };
    return {
        {user_getRandomClans, With(),
         [&] { return Me().ClanSearches.Count() == 10 && Me().ClanLeagueClans.Count() == 10; }},
        {user_getClanFullInfo, joinable,
         [&] { return std::cmp_equal(Me().ClanMembers.Count(), Me().Clans.Values().at(0)->MemberCount); }},
        {user_joinClan, joinable,
         [=, this] { return Me().GetMyClan() && std::ssize(members()) == Me().GetMyClan()->MemberCount; }},
        {user_insertClanLeagueData, myClan,
         [&] { return Me().GetClanLeagueSaveData(ClanLeagueTierData::GetActualSeed(Now()))->Rank > 0; }},
        {user_getClanLeague, [=, this] { return CmdParams{User().ClanId, lastMonth}; },
         [=, this] { return !Me().GetClanLeagueSaveData(lastMonth)->ClanName.empty(); }},
        {user_setClanLeagueResultShowed, [=, this] { return CmdParams{User().ClanId, lastMonth}; },
         [=, this] { return Me().ClanMembers.Get(User().ClanId, player.Id())->LastResultSeed == lastMonth; }},
        {user_leaveClan, myClan, [&] { return User().ClanId == 0; }},
        {user_createClan, With({ClanDesign()}),
         [&] { return Me().GetMyClan()->OwnerId == player.Id() && Gain(Soft) < 0; }},
        {user_modifyClan, With({ClanDesign("New Name")}), [&] { return Me().GetMyClan()->Name == "New Name"; }},
        {user_kickClanMember, recruit,
         [=, this] { return members().size() == 1 && Me().GetMyClan()->MemberCount == 1; }},
    };
}

TEST_F(EveryCommand, DoesItsWorkAndSendsWhatItChanged) {
    const test::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Take(AccountSteps()));
    ASSERT_NO_FATAL_FAILURE(Take(RaceSteps()));
    ASSERT_NO_FATAL_FAILURE(Take(GarageSteps()));
    ASSERT_NO_FATAL_FAILURE(Take(ChestSteps()));
    ASSERT_NO_FATAL_FAILURE(Take(ShopSteps()));
    ASSERT_NO_FATAL_FAILURE(Take(RewardSteps()));
    ASSERT_NO_FATAL_FAILURE(Take(CarSeriesSteps()));
    ASSERT_NO_FATAL_FAILURE(Take(BoardSteps()));
    ASSERT_NO_FATAL_FAILURE(Take(ClanSteps()));

    EXPECT_EQ(sent.size(), 66u);
    for (const ServerCmd other : EnumValues<ServerCmd>())
        if (!sent.contains(other)) EXPECT_EQ(player.Send(other).error, BadRequest) << other;
    ExpectBalancesEqualLedger();
    EXPECT_EQ(log.Text(), "");
}

}  // namespace
}  // namespace vx::backend
