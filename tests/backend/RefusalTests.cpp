/// What the server must not let a client do.
#include <thread>

#include "backend/commands/Command.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/IAPData.h"
#include "data/economy/WeeklyRewardData.h"
#include "data/missions/MissionDifficultyData.h"
#include "data/vehicles/VehicleData.h"
#include "server/protocol/Wire.h"
#include "tests/backend/ServerTest.h"

namespace vx::backend {
namespace {

using enum CurrencyType;
using enum ServerCmd;
using enum ServerError;

constexpr VehicleType Car = Installation::Car;
constexpr ArenaType Arena = ArenaType::Arena1;
constexpr VehicleClassType ClassC = VehicleClassType::Class_C;

struct Attempt {
    ServerCmd Cmd;
    CmdParams Arguments;
    ServerError Error;
};

class Refusals : public ServerTest {
protected:
    /// An attempt that expects no error sets the scene for those after it.
    void Expect(Installation& player, const std::vector<Attempt>& attempts) {
        for (int line = 1; const Attempt& attempt : attempts) {
            SCOPED_TRACE(fmt::format("attempt {}, {}", line++, attempt.Cmd));
            const bool isTraceless =
                LeavesNoTrace([&] { EXPECT_EQ(player.Send(attempt.Cmd, attempt.Arguments).error, attempt.Error); });
            EXPECT_TRUE(isTraceless || attempt.Error == no_error);
        }
    }
};

TEST_F(Refusals, NothingIsHadWithoutItsPrice) {
    Installation player = Newcomer();
    Grant(player, {.Currencies = {{Soft, -9999}, {Hard, -9999}, {Trophies, 60}}, .Vehicles = {{Car, 50}}});
    Expect(player, {{user_startGame, {Arena, Car, false}, NotEnoughMoney},
                    {user_startGame, {ArenaType::Arena2, Car, true}, NotEnoughMoney},
                    {user_upgradeVehicle, {Car, 0}, NotEnoughMoney},
                    {user_upgradeVehicleStat, {Car, StatType::POWER, 0, false}, NotEnoughMoney},
                    {user_buyVehicleItem, {Car, VehicleItemType::Wheel, 16}, NotEnoughMoney},
                    {user_buyIAP, {IAPType::ChestGoldKey, ""}, NotEnoughMoney},
                    {user_convertGoldToCoin, {INT32_MAX}, NotEnoughMoney},
                    {user_convertGoldToCoin, {-500}, ShopBuyFailed},
                    {user_createClan, {ClanDesign()}, NotEnoughMoney}});
}

TEST_F(Refusals, NothingIsUsedThatIsNotOwnedOrEarned) {
    Installation player = Newcomer();
    const std::string week = CarSeriesEventData::GetActualSeed(Clock::UtcNow());
    Expect(
        player,
        {{user_startGame, {ArenaType::Arena2, Car, false}, ArenaNotFound},
         {user_startGame, {Arena, VehicleType::Car_030, false}, StartGameFailedVehicleNotFound},
         // A race is started against the opponents that a search for it found.
         {user_startGame, {Arena, Car, false}, ArenaNotFound},
         {user_endGame, test::RaceReport(Arena, 1, Car, {}), InvalidEndGameParam},
         {user_giveArenaEnterPriceBack, {Arena}, ArenaNotFound},
         {user_upgradeVehicle, {VehicleType::Car_030, 0}, VehicleNotFound},
         {user_upgradeVehicle, {Car, 0}, VehicleNotUpgradeable},
         {user_rankUpVehicle, {Car, 0}, VehicleRankUpFailed},
         {user_equipVehicleItem, {Car, VehicleItemType::Wheel, 16}, VehicleEquipItemFailed},
         {user_sellVehicleItem, {VehicleItemType::Wheel, 16, 1}, VehicleItemNotFound},
         {user_sellVehicleItem, {VehicleItemType::Wheel, 16, -1}, VehicleItemNotFound},
         {user_collectChest, {1, ChestType::Gold, Arena, 0}, ChestNotFound},
         {user_buyChestForVideoCount, {ChestSlot::DailyLoginPremium}, OpenChestForVideoFailed},
         {user_addBattlePassReward, {5, 0}, BattlePassLevelNotUnlocked},
         {user_addBattlePassReward, {0, 1}, BattlePassPaidRewardFailed},
         {user_claimDailyMissionReward, {0}, DailyMissionTargetNotReached},
         {user_claimDailyMissionReward, {DailyMissionData::GetReplaceMissionIndex(0)}, DailyMissionNotFound},
         {user_claimVehicleMissionReward, {Car}, VehicleMissionTargetNotReached},
         {user_joinCarSeries, {VehicleClassType::Class_A}, VehicleNotFound},
         {user_startCarSeriesGame, {ClassC, week, Arena}, CarSeriesNotFound},
         {user_setUserFacebookRewarded, {}, FacebookAlreadyRewarded},
         {user_insertLeagueData, {}, no_error},
         {user_setLeagueRewardShowed, {LeagueTierData::GetActualSeed(Clock::UtcNow()), 1, 1}, LeagueRewardShowFailed}});

    Installation other = Newcomer();
    Expect(other, {{user_readMessage, {player.Me->Messages.Values().at(0)->Id}, WrongMessageSetup}});
}

TEST_F(Refusals, LimitsHold) {
    Installation player = Veteran();
    const std::string week = CarSeriesEventData::GetActualSeed(Clock::UtcNow());
    const VehicleType seriesCar = CarSeriesEventData::GetRandomVehicleByClass(week, ClassC)->Type;
    Grant(player, {.Vehicles = {{Car, 100}, {seriesCar, 1}}});
    const int sale = WeeklyRewardData::GetRandomWeeklyReward(Clock::UtcNow())->Id;

    // Each of these works so many times, and not again.
    const std::pair<Attempt, int> limits[] = {
        {{user_changeUserName, {"Another"}, UserNameChangeFailed}, 1},
        {{user_rankUpVehicle, {Car, 1}, VehicleRankUpFailed}, 1},
        {{user_upgradeVehicleStat, {Car, StatType::POWER, 3, true}, VehicleUpgradeStatFailed}, 1},
        {{user_buyIAP, {IAPType::BluePrintC, ""}, ShopBuyFailed},
         IAPData::GetData(IAPType::BluePrintC)->MaxBuyCountPerDay},
        {{user_showFreeCoinVideo, {}, FreeCoinVideoMaxed}, 2},
        {{user_openFreeVideoChest, {}, OpenChestForVideoFailed}, 2},
        {{user_collectChest, {1, ChestType::Bronze, ArenaType::Arena6, 0}, ChestNotFound}, 1},
        {{user_buyWeeklyReward, {sale, 0, ""}, WeeklyRewardBuyFailed}, 1},
        {{user_addBattlePassReward, {0, 0}, BattlePassAlreadyRewarded}, 1},
        {{user_joinCarSeries, {ClassC}, CarSeriesAlreadyParticipated}, 1},
        {{user_startGame, {Arena, Car, false}, NotEnoughFuel}, VehicleData::GetData(Car)->MaxFuel}};
    const auto search = [&] {
        player.Me->LastRaceInfos.Clear();
        player.Do(user_getRaceInfos, {Arena, ""});
    };
    for (const auto& [attempt, times] : limits) {
        for (int i = 0; i < times; ++i) {
            if (attempt.Cmd == user_startGame) search();
            player.Do(attempt.Cmd, attempt.Arguments);
        }
        Expect(player, {attempt});
    }
    const test::HandedOutRace race = test::HandedOut(*player.Me, Arena);
    Expect(player, {{user_updateShopDealArena, {}, no_error},
                    {user_buyIAP, {IAPType::BluePrintC, ""}, ShopBuyFailed},
                    {user_upgradeVehicleStat, {Car, StatType::POWER, 4, true}, no_error},
                    {user_upgradeVehicleStat, {Car, StatType::POWER, 5, true}, VehicleUpgradeStatFailed},
                    {user_skipDailyMission, {0}, no_error},
                    {user_skipDailyMission, {1}, DailyMissionClaimFailed},
                    {user_endGame, test::RaceReport(Arena, 5, Car, race), InvalidEndGameParam},
                    {user_endGame, test::RaceReport(ArenaType::Arena6, 1, Car, race), InvalidEndGameParam},
                    {user_endGame, test::RaceReport(Arena, 2, Car, race), no_error},
                    {user_endGame, test::RaceReport(Arena, 1, Car, race), InvalidEndGameParam},
                    {user_startCarSeriesGame, {ClassC, week, ArenaType::Arena2}, ArenaNotFound},
                    {user_collectCarSeriesArenaReward, {ClassC, Arena}, CarSeriesArenaNotCompleted},
                    {user_vehicleEnergyRefillVideo, {seriesCar}, no_error},
                    {user_startCarSeriesGame, {ClassC, week, Arena}, no_error},
                    {user_endCarSeriesGame, {ClassC, VehicleType::Car_030, Arena, "{}"}, CarSeriesWrongVehicle}});
}

TEST_F(Refusals, AReceiptMustBeGenuineAndPaysOnce) {
    Installation player = Newcomer();
    const ReceiptData genuine = ReceiptFor(IAPData::GetData(IAPType::HCPack1)->Price);
    const std::string& dearer = IAPData::GetData(IAPType::HCPack6)->Price.Product.Name;
    ReceiptData forged = genuine, wrongToken = genuine;
    forged.receipt.replace(forged.receipt.find(genuine.productID), genuine.productID.size(), dearer);
    forged.productID = dearer;
    wrongToken.token = "guess";
    Expect(player, {{user_buyIAP, {IAPType::HCPack1, ""}, InvalidPurchaseReceipt},
                    {user_buyIAP, {IAPType::HCPack1, wrongToken}, InvalidPurchaseReceipt},
                    {user_buyIAP, {IAPType::HCPack6, genuine}, InvalidPurchaseReceipt},
                    {user_buyIAP, {IAPType::HCPack6, forged}, InvalidPurchaseReceipt},
                    {user_buyBattlePass, {genuine}, InvalidPurchaseReceipt}});

    player.Wire.Do(user_buyIAP, {IAPType::HCPack1, genuine});  // The mirror misses this answer.
    const int32_t gems = player.Held(Hard);
    player.Do(user_buyIAP, {IAPType::HCPack1, genuine});
    EXPECT_EQ(player.Held(Hard), gems + IAPData::GetData(IAPType::HCPack1)->Reward.Reward.GetCurrency(Hard));

    Installation thief = Newcomer();
    thief.Do(user_buyIAP, {IAPType::HCPack1, genuine});
    EXPECT_EQ(thief.Held(Hard), gems);

    const ReceiptData pass = ReceiptFor(BattlePassData::GetData()->Price);
    Expect(player, {{user_buyBattlePass, {pass}, no_error},
                    {user_buyBattlePass, {pass}, no_error},
                    {user_buyBattlePass, {ReceiptFor(BattlePassData::GetData()->Price)}, BattlePassAlreadyBought}});
}

TEST_F(Refusals, ClansKeepTheirRightsAndRules) {
    Installation member = Veteran();
    const ClanSaveData clan = *member.Me->GetMyClan();
    Expect(member, {{user_createClan, {ClanDesign()}, UserAlreadyInOtherClan},
                    {user_joinClan, {1}, UserAlreadyInOtherClan},
                    {user_modifyClan, {ClanDesign()}, ClanNotHaveRight},
                    {user_kickClanMember, {clan.ClanId, clan.OwnerId}, ClanNotHaveRight},
                    {user_leaveClan, {clan.ClanId + 1}, UserClanNotFound},
                    {user_leaveClan, {clan.ClanId}, no_error},
                    {user_joinClan, {2}, ClanIsFull},
                    {user_joinClan, {4}, ClanNotHaveRight},
                    {user_joinClan, {9}, ClanMinimumLeagueError},
                    {user_joinClan, {999}, UserClanNotFound},
                    {user_changeUserName, {"Tab\tName"}, UserNameChangeFailed},
                    {user_changeUserName, {"Rider_9"}, UserNameChangeFailed}});

    const std::function<void(ClanSaveData&)> flaws[] = {
        [](auto& design) { design.Name = "Tiny"; },
        [](auto& design) { design.Description.assign(81, 'x'); },
        [](auto& design) { design.LogoId = -1; },
        [](auto& design) { design.CountryCode = "???"; },
        [](auto& design) { design.JoinType = ClanJoinType{9}; },
        [](auto& design) { design.MinimumUserLeagueId = LeagueTier{99}; }};
    for (const auto& flaw : flaws) {
        const auto design = ClanDesign();
        flaw(*design);
        Expect(member, {{user_createClan, {design}, ClanCreateFailed}});
    }

    const auto boastful = ClanDesign();
    boastful->ClanId = clan.ClanId;
    boastful->TotalScore = 999;
    boastful->ActualLeagueId = ClanLeagueTier::ClanTier20;
    member.Do(user_createClan, {boastful});
    const ClanSaveData founded = *member.Me->GetMyClan();
    EXPECT_NE(founded.ClanId, clan.ClanId);
    EXPECT_EQ(founded.TotalScore, 0);
    EXPECT_EQ(founded.ActualLeagueId, ClanLeagueTier::ClanTier1);
    Expect(member, {{user_kickClanMember, {founded.ClanId, clan.OwnerId}, ClanNotHaveRight}});
}

TEST_F(Refusals, ABrokenRequestChangesNothing) {
    Installation player = Newcomer();
    ClientRequest tampered = player.Wire.Build(user_convertGoldToCoin, {1});
    const std::string whole = Wire::EncodeRequest(tampered);
    tampered.param["p1"] = "100";

    EXPECT_TRUE(LeavesNoTrace([&] {
        EXPECT_EQ(player.Wire.Send(tampered).error, InvalidChecksum);
        for (const std::string& body : {std::string(), std::string("%"), whole.substr(0, whole.size() / 2),
                                        "data%3D" + std::string(100'000, '[')})
            EXPECT_EQ(Wire::DecodeResponse(player.Wire.Post(body).Body).error, BadRequest);
        EXPECT_EQ(Connect().Post(whole + std::string(3 << 20, ' ')).Status, 413);
        EXPECT_NE(Connect().Post(whole, "/Management").Status, 200);
        for (const char* path : {"/../server/key.pem", "/Recordings/../server/game.db", "/Playbacks/' OR ''='"})
            EXPECT_EQ(Connect().Get(path).Status, 404) << path;
    }));
}

TEST_F(Refusals, NoArgumentMakesACommandFail) {
    Installation player = Veteran();
    const std::string values[] = {"",
                                  "0",
                                  "1",
                                  "-1",
                                  "2147483647",
                                  "-2147483648",
                                  "9223372036854775807",
                                  "x'; DROP TABLE accounts; --",
                                  R"({"Items":[{"Type":5,"Score":1e39}]})"};
    for (const ServerCmd cmd : EnumValues<ServerCmd>()) {
        if (!FindCommand(cmd)) continue;
        for (const std::string& value : values) {
            // A first argument of 1 names a real car, arena or slot, so that the others are looked at.
            for (const std::string& first : {value, std::string("1")}) {
                CmdParams arguments(16, value);
                arguments[0] = first;
                std::optional<ServerResponse> answer;
                const bool isTraceless =
                    LeavesNoTrace([&] { answer = player.Wire.TrySend(player.Wire.Build(cmd, arguments)); });
                ASSERT_TRUE(answer) << cmd << '(' << first << ", " << value << ')';
                EXPECT_TRUE(isTraceless || !answer->HasError()) << cmd;
            }
        }
    }
    ExpectBalancesEqualLedger();
}

TEST_F(Refusals, EightClientsCannotOverspendOnePurse) {
    Installation player = Newcomer();
    const int32_t gems = player.Held(Hard), coins = player.Held(Soft);
    std::atomic<int> granted = 0;
    {
        std::vector<std::jthread> spenders;
        for (int i = 0; i < 8; ++i) {
            spenders.emplace_back([&] {
                test::WireClient wire = Connect();
                wire.Secret = player.Wire.Secret;
                wire.UserId = player.Id();
                for (int attempt = 0; attempt < gems / 2; ++attempt)
                    granted += !wire.Send(user_convertGoldToCoin, {1}).HasError();
            });
        }
    }
    player.LogIn();
    EXPECT_EQ(granted, gems);
    EXPECT_EQ(player.Held(Hard), 0);
    EXPECT_EQ(player.Held(Soft), coins + gems);
    ExpectBalancesEqualLedger();
}

TEST_F(Refusals, MoneyStopsAtTheLargestAmount) {
    Installation player = Newcomer();
    Grant(player, {.Currencies = {{Soft, INT32_MAX}}});
    player.Do(user_convertGoldToCoin, {50});
    EXPECT_EQ(player.Held(Soft), INT32_MAX);
    ExpectBalancesEqualLedger();
}

}  // namespace
}  // namespace vx::backend
