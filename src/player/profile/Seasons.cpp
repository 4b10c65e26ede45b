// The player's place in the present league and clan-league seasons, and the results of finished ones.
#include "core/plain/TimeUtils.h"
#include "data/social/LeagueTierData.h"
#include "player/LocalUserData.h"
#include "server/ServerManager.h"

namespace vx {

// The seeds here are worked out from the server's time at each call, so two calls on either side
// of a wait can name different seasons.
std::string LocalUserData::GetLeagueActualSeed() {
    return LeagueTierData::GetActualSeed(ServerManager::Now());
}

std::string LocalUserData::GetClanLeagueActualSeed() {
    return ClanLeagueTierData::GetActualSeed(ServerManager::Now());
}

std::string LocalUserData::GetClanLeagueLastSeed() {
    return ClanLeagueTierData::GetLastSeed(ServerManager::Now());
}

Ref<LeagueSaveData> LocalUserData::GetLeagueSaveData() {
    return GetLeagueSaveData(GetLeagueActualSeed());
}

// Null for a player without a clan, so callers must test it. GetClanLeagueTier turns that null
// into None.
Ref<ClanLeagueSaveData> LocalUserData::GetClanLeagueSaveData() {
    return UserSaveData->ClanId > 0 ? GetClanLeagueSaveData(GetClanLeagueActualSeed()) : nullptr;
}

ClanLeagueTier LocalUserData::GetClanLeagueTier() {
    const auto entry = GetClanLeagueSaveData();
    return entry ? entry->ActualTier : ClanLeagueTier::None;
}

// A row that is already set up ends the task without a command. Otherwise the flags are raised
// before the wait, so a screen opened meanwhile does not settle for old rows.
Task<> LocalUserData::CheckActualLeaderboard() {
    if (GetLeagueSaveData()->Inited) co_return;
    ResetLeaderboard();
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_insertLeagueData);
}

Task<> LocalUserData::CheckActualClanLeaderboard() {
    const auto entry = GetClanLeagueSaveData();
    if (!entry || entry->Inited) co_return;
    ResetClanLeaderboard();
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_insertClanLeagueData, {entry->ClanId});
}

// Shows the finished weeks one after another and passes the present season's seed to the query.
// Each week waits for its panels, so the profile is tested again before the next. The flag is
// raised at the end, since a panel may have fetched another season's table and lowered it.
Task<> LocalUserData::CheckNotRewardedLeagues() {
    for (const auto& week : LeagueMembers.GetNotRewardedLeagues(Id(), GetLeagueSaveData()->Seed))
        if (IsAlive()) co_await ShowFinishedWeek(week);
    NeedToGetNewLeagueLeaderboard = true;
}

// The server is told first, and its answer carries the changes that the reward popup shows later.
// Each panel waits for the player, so the profile is tested before each one.
Task<> LocalUserData::ShowFinishedWeek(Ref<LeagueSaveData> week) {
    const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_setLeagueRewardShowed,
                                                                         {week->Seed, week->Group, week->ActualTier});
    // One flag serves all seasons, and the result panel must fetch this week's table.
    NeedToGetNewLeagueLeaderboard = true;
    // This reference keeps the prompts in existence through all the waits below.
    const Ref<PlayerPrompts> prompts = PlayerNeeds::Prompts;
    if (IsAlive()) co_await prompts->ShowLeagueLastWeekResult(week);
    if (IsAlive())
        co_await prompts->ShowRewardReceivedPopup(response->DatabaseChanges, ServerRewardReason::LeagueEndReward);
    if (IsAlive()) co_await prompts->ShowLeagueDivisionChange(week->ActualTier);
    LeagueMembers.RemoveNotRewardedLeague(week->UserId, week->Seed);
}

Task<> LocalUserData::CheckNotRewardedClanLeagues() {
    const int64_t clanId = UserSaveData->ClanId;
    if (clanId <= 0) co_return;
    const std::string lastSeed = GetClanLeagueLastSeed();
    const auto member = ClanMembers.Get(clanId, Id());
    // Taking part means having joined before the present season began. If it began on a Monday, a
    // member who joined on the Sunday sees the result, and one who joined on the Tuesday does not.
    const bool tookPart = member->JoinDate < TimeUtils::GetSeedDateTime(GetClanLeagueActualSeed());
    const auto result = ClanLeagueResults.Get(clanId, lastSeed);
    // The result is shown once for each season, and only if the clan has one.
    if (member->LastResultSeed == lastSeed || !tookPart || !result) co_return;

    ResetClanLeaderboard();
    co_await PlayerNeeds::Prompts->ShowClanLeagueLastSeasonResult(result);
    // A profile retired while the panel was open leaves before the server is told, so the result
    // is not marked as shown.
    if (!IsAlive()) co_return;
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_setClanLeagueResultShowed, {clanId, lastSeed});
    // The panel may have lowered the clan's flags by fetching last season's table. Raising them
    // again makes the next look fetch the present one.
    ResetClanLeaderboard();
}

}  // namespace vx
