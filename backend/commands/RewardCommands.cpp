/// Claims of what has been earned or sent: battle-pass levels, missions and messages.
#include "backend/commands/Command.h"
#include "backend/game/Inbox.h"
#include "backend/game/Missions.h"
#include "data/economy/BattlePassData.h"
#include "data/missions/MissionDifficultyData.h"

namespace vx::backend {
namespace {

using enum ServerError;

// Pays one level's reward on the track that the flag names. The free and the paid track carry
// separate marks, so the same index can be claimed once on each.
void AddBattlePassReward(Player& player, const Arguments& args) {
    const int32_t index = args.Int(1);
    const bool isPaidTrack = args.Flag(2);
    BattlePassSaveData pass = player.GetBattlePass();
    // The test for a negative index comes first, so such an index never reaches the pass.
    Require(index >= 0 && pass.IsLevelUnlocked(player.Now(), index), BattlePassLevelNotUnlocked);
    Require(!pass.IsRewarded(index, isPaidTrack), BattlePassAlreadyRewarded);
    // The free track is open to everybody; only the paid one needs a bought pass.
    Require(pass.IsPaid || !isPaidTrack, BattlePassPaidRewardFailed);
    isPaidTrack ? pass.SetRewardedPaid(index) : pass.SetRewardedFree(index);
    player.Save(pass);

    const BattlePassLevel& level = *pass.GetBattlePassLevel(player.Now(), index);
    const UserInfoForReward context = player.RewardContext();
    player.Award(ServerRewardReason::BattlePassReward,
                 isPaidTrack ? level.GetPaidReward(context) : level.GetFreeReward(context));
}

// The generator starts from seed 1 at every call, so the same mission in the same context draws
// the same reward each time. Another seed here could pay something else than a card drawn with
// seed 1.
void AwardMission(Player& player, ServerRewardReason reason, const MissionData& mission) {
    SeededRandom asOnMissionCard(1);
    player.Award(reason, mission.GetServerReward(asOnMissionCard, player.RewardContext()));
}

// The row is looked up under today's seed, so an index can't reach a mission of an earlier day.
// Callers get a copy and must save what they change.
DailyMissionSaveData OpenDailyMission(Player& player, int32_t index) {
    auto row = player.Get<DailyMissionSaveData>(DailyMissionData::GetActualSeed(player.Now()), index);
    Require(Missions::IsInPlay(player, row, Present(row.GetMissionData(), DailyMissionNotFound)), DailyMissionNotFound);
    Require(!row.IsRewarded, DailyMissionAlreadyRewarded);
    return row;
}

void ClaimDailyMissionReward(Player& player, const Arguments& args) {
    DailyMissionSaveData row = OpenDailyMission(player, args.Int(1));
    Require(row.IsClaimable(), DailyMissionTargetNotReached);
    // Tested at the claim, not while playing: the target can be reached without the pass, but not
    // cashed in.
    Require(!row.GetMissionData()->NeedBattlePass || player.GetBattlePass().IsPaid, DailyMissionClaimFailed);
    row.IsRewarded = true;
    player.Save(row);
    AwardMission(player, ServerRewardReason::DailyMissionReward, *row.GetMissionData());
}

// Pays nothing. A mission that has been rewarded is already refused by `OpenDailyMission`, and one
// skip uses up the day's allowance.
void SkipDailyMission(Player& player, const Arguments& args) {
    DailyMissionSaveData row = OpenDailyMission(player, args.Int(1));
    Require(row.GetMissionData()->IsSkippable && !Missions::HasSkippedToday(player), DailyMissionClaimFailed);
    row.IsSkipped = true;
    // The client's badge counts every row that has reached its target.
    row.Score = 0;
    player.Save(row);
}

void ClaimVehicleMissionReward(Player& player, const Arguments& args) {
    const VehicleType car = player.GetOwnedVehicle(args.As<VehicleType>(1), VehicleMissionClaimFailed).Type;
    auto row = player.Get<VehicleMissionSaveData>(car);
    const MissionData& mission = Present(row.GetMissionData(), VehicleMissionClaimFailed);
    Require(row.IsClaimable(), VehicleMissionTargetNotReached);
    AwardMission(player, ServerRewardReason::VehicleMissionReward, mission);
    // Moves on only after the mission at the old index has been looked up and paid. A claim at
    // index 2 pays that mission and leaves index 3 with score 0; points beyond the target aren't
    // carried over.
    ++row.Index;
    row.Score = 0;
    player.Save(row);
}

/// Sends those of all unread messages, whichever were asked for.
void GetMessageReward(Player& player, const Arguments&) {
    Inbox::Send(player);
}

void ReadMessage(Player& player, const Arguments& args) {
    Inbox::Read(player, static_cast<uint32_t>(args.Long(1)));
}

}  // namespace

// The handlers are local to their file, so a new one can be reached only through an entry in this
// table.
std::vector<Command> RewardCommands() {
    using enum ServerCmd;
    return {
        {user_addBattlePassReward, AddBattlePassReward}, {user_claimDailyMissionReward, ClaimDailyMissionReward},
        {user_skipDailyMission, SkipDailyMission},       {user_claimVehicleMissionReward, ClaimVehicleMissionReward},
        {user_getMessageReward, GetMessageReward},       {user_readMessage, ReadMessage}};
}

}  // namespace vx::backend
