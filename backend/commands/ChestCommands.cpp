/// The chests that races win, and the free ones that come back with time.
#include "backend/commands/Command.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/ChestData.h"

namespace vx::backend {
namespace {

using enum ServerError;

/// By slot, kind and arena, so that a stale command cannot reach the next chest in the slot.
ChestSaveData WonChest(Player& player, const Arguments& args) {
    auto chest = player.Get<ChestSaveData>(args.As<ChestSlot>(1));
    Require(chest.IsStartableSlot() && chest.HasChest() && chest.Type == args.As<ChestType>(2) &&
                chest.ArenaType == args.As<ArenaType>(3),
            ChestNotFound);
    return chest;
}

void Open(Player& player, const ChestSaveData& chest) {
    const auto contents = chest.GetArenaData()->GetChestReward(chest.Type, player.World.Random, player.RewardContext());
    ServerReward reward;
    reward.AddServerChestReward(chest.Type, chest.ArenaType, Present(contents, ChestCollectFailed));
    player.Award(ServerRewardReason::ArenaChest, reward);
    player.Save(ChestSaveData(player.Id(), chest.Slot));
}

/// The chests of the play slots whose timers run, those that landed running under an earlier rule among them.
int UnlockingChests(Player& player) {
    int count = 0;
    for (int slot = ToInt(ChestSlot::PlaySlot1); slot < ToInt(ChestSlot::PlaySlotMax); ++slot)
        count += player.Get<ChestSaveData>(static_cast<ChestSlot>(slot)).IsOpeningInProgress(player.Now());
    return count;
}

/// A race's chest waits until the player starts it, which they may while no other chest unlocks, or one other with the
/// season's paid pass. Once it is ready, the same command opens it.
void CollectChest(Player& player, const Arguments& args) {
    ChestSaveData chest = WonChest(player, args);
    if (chest.IsReadyToOpen(player.Now())) return Open(player, chest);
    Require(!chest.Started, ChestNotFound);
    Require(UnlockingChests(player) < ChestSaveData::MostUnlockingAtOnce(player.GetBattlePass().IsPaid),
            ChestCollectFailed);
    chest.Started = true;
    chest.OpenTime = player.Now().AddSeconds(chest.GetChestData()->OpeningTimeInSec);
    player.Save(chest);
}

void SpeedUpChest(Player& player, const Arguments& args) {
    const ChestSaveData chest = WonChest(player, args);
    Require(chest.Started && chest.OpenTime.Ticks() == args.Long(4), ChestNotFound);
    if (!chest.IsReadyToOpen(player.Now()))
        player.Charge(ChestData::GetSpeedUpPrice(chest.GetRemainingTime(player.Now())));
    Open(player, chest);
}

void SpeedUpChestVideo(Player& player, const Arguments& args) {
    ChestSaveData chest = WonChest(player, args);
    Require(chest.IsOpeningInProgress(player.Now()), ChestNotFound);
    chest.OpenTime = chest.OpenTime.AddMinutes(-GeneralData::GetData()->ChestOpenVideoSkipMinutes);
    player.Save(chest);
}

ChestSaveData ReadyFreeChest(Player& player, ChestSlot slot) {
    auto chest = player.Get<ChestSaveData>(slot);
    Require(chest.GetFreeChestData() && chest.IsReadyToOpen(player.Now()), OpenChestForVideoFailed);
    return chest;
}

void OpenFreeChest(Player& player, ChestSlot slot) {
    ChestSaveData chest = ReadyFreeChest(player, slot);
    const FreeChestData& terms = *chest.GetFreeChestData();
    Require(terms.IsVideoCountOk(chest.VideoCount), OpenChestForVideoFailed);
    player.Award(terms.rewardReason, terms.GetReward(player.RewardContext(), player.Now()));
    chest.VideoCount = 0;
    chest.OpenTime = player.Now().AddHours(terms.FreeOpenTimeGapInHour);
    player.Save(chest);
}

void OpenFreeVideoChest(Player& player, const Arguments&) {
    const bool isFirstReady = player.Get<ChestSaveData>(ChestSlot::Free1).IsReadyToOpen(player.Now());
    OpenFreeChest(player, isFirstReady ? ChestSlot::Free1 : ChestSlot::Free2);
}

void ShowChestVideo(Player& player, const Arguments& args) {
    ChestSaveData chest = ReadyFreeChest(player, args.As<ChestSlot>(1));
    chest.VideoCount = std::min(chest.VideoCount + 1, chest.GetFreeChestData()->NeededVideoCount);
    player.Save(chest);
}

void BuyChestForVideoCount(Player& player, const Arguments& args) {
    OpenFreeChest(player, args.As<ChestSlot>(1));
}

}  // namespace

std::vector<Command> ChestCommands() {
    using enum ServerCmd;
    return {{user_collectChest, CollectChest},           {user_speedUpChest, SpeedUpChest},
            {user_speedUpChestVideo, SpeedUpChestVideo}, {user_openFreeVideoChest, OpenFreeVideoChest},
            {user_showChestVideo, ShowChestVideo},       {user_buyChestForVideoCount, BuyChestForVideoCount}};
}

}  // namespace vx::backend
