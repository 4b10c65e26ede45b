/// The veteran's game, with the steps that the tests of all the economy's screens repeat.
#pragma once

#include <gtest/gtest.h>

#include "core/plain/FormatUtil.h"
#include "core/plain/SeededRandom.h"
#include "data/economy/IAPData.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tests/support/backend/TestPlayer.h"
#include "tests/support/game/TestGame.h"
#include "ui/UIController.h"

namespace vx::test {

class EconomyTest : public testing::Test {
protected:
    explicit EconomyTest(const std::string& profile = "veteran") : game(profile) {}

    void Play(const std::string& lines) { game.Play(lines); }
    static int Held(CurrencyType type) { return UserManager::Me()->GetCurrency(type)->Amount; }
    static Ref<BattlePassSaveData> Season() { return UserManager::Me()->GetBattlePassSaveData(ServerManager::Now()); }

    template <class Panel>
    static bool IsOpen() {
        return UIController::Instance()->IsPanelAlive<Panel>();
    }

    /// Waits for a presentation of rewards and leaves each of its panels at once; then the top bar must agree with the
    /// server's ledger. Gives how many lists and chests it had.
    int LeaveRewards() {
        const auto isPresenting = [] { return IsOpen<UIRewardReceivedPopup>() || IsOpen<UIChestOpenMenu>(); };
        const auto goesOn = [&] { return isPresenting() || IsOpen<UICarUnlockedAnimPopup>(); };
        int count = 0;
        for (float patience = 10; game.Driver().RunUntil(goesOn, patience); patience = 1.5f) {
            const auto panel = UIController::Instance()->Panels().back();
            count += isPresenting() ? 1 : 0;
            game.Await(UIController::Instance()->HidePanelAsync(panel));
        }
        Play("ledger");
        return count;
    }

    /// Sums up what the chests of all later answers hold.
    static std::shared_ptr<Reward> WatchChests() {
        const auto sum = std::make_shared<Reward>();
        ServerManager::Instance()->OnDatabaseChanged.AddListener([sum](const Ref<ServerResponse>& response) {
            if (const auto& rewards = response->DatabaseChanges->Rewards)
                for (const auto reason : {ServerRewardReason::ArenaChest, ServerRewardReason::BuyIAP})
                    if (const RewardList* list = rewards->Find(reason))
                        for (const auto& chest : list->GetChestReward().value_or(std::vector<ServerChestReward>()))
                            sum->AddReward(chest.ChestReward);
            return Task<>();
        });
        return sum;
    }

    /// The blueprints that the first of the day's deals shows, drawn as its card draws them.
    static VehicleReward TodaysDeal() {
        const auto me = UserManager::Me();
        const IAPData* deal = IAPData::GetData(IAPType::BluePrintC);
        UserInfoForReward drawnFor = me->GetUserInfoForReward();
        drawnFor.ArenaType = std::max(me->GetShopPurchase(deal->Type)->ArenaType, ArenaType::Arena1);
        SeededRandom random = deal->GetRandom(ServerManager::Now());
        return deal->Reward.GetReward(random, drawnFor).Reward.value().Vehicles.at(0);
    }
    /// The car popup's button that buys a deal for that car.
    static std::string DealButton(const VehicleReward& deal) {
        return UserManager::Me()->GetVehicle(deal.VehicleType)->IsOwned() ? "btnBuyHave" : "btnBuyNotHave";
    }

    /// Tells the server of a race that was won, without driving it.
    void WinRace(ArenaType arena, const ServerMissionSaveDataList& scores = {}) {
        const auto me = UserManager::Me();
        const VehicleType car = me->GetSelectedVehicle()->Type;
        const auto server = ServerManager::Instance();
        me->LastRaceInfos.Clear();
        ASSERT_FALSE(game.Await(server->RunCommand(ServerCmd::user_getRaceInfos, {arena, ""}))->HasError());
        ASSERT_FALSE(game.Await(server->RunCommand(ServerCmd::user_startGame, {arena, car, false}))->HasError());
        const CmdParams won = RaceReport(arena, 1, car, HandedOut(me->LastRaceInfos.Values(), arena), scores);
        ASSERT_FALSE(game.Await(server->RunCommand(ServerCmd::user_endGame, won))->HasError());
    }

    /// The top bar shows these amounts, which the ledger holds too, now and after a new log-in has read them from the
    /// server.
    void ExpectLedger(int coins, int gems) {
        const std::string topBar =
            fmt::format("expect UITopBar/txtSC {}\nexpect UITopBar/txtHC {}\nledger",
                        FormatUtil::FormatNumber(coins, false), FormatUtil::FormatNumber(gems, false));
        Play(topBar + "\nrestart\nmenu\n" + topBar);
    }

    TestGame game;
};

}  // namespace vx::test
