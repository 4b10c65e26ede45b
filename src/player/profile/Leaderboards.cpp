// What the log-in does not bring and is fetched when a screen asks: leaderboards, clans and other players.
#include <algorithm>
#include <map>

#include "data/texts/LocalizationData.h"
#include "player/LocalUserData.h"
#include "server/ServerManager.h"

namespace vx {
namespace {

constexpr std::chrono::minutes OtherPlayerLifetime{30};

// The time is the server time that the caller passed when it asked for the player.
struct OtherUserDatas {
    DateTime time;
    Ref<UserData> userData;
};

// This cache belongs to the process and not to a profile, so a new profile still finds the entries
// until ResetUserInfos empties it.
std::map<int64_t, OtherUserDatas> otherUserInfos;

/// The rows arrive through the table-changed event. After an error the flag stays set, so the next look tries again.
Task<> Fetch(bool* needsFetch, ServerCmd cmd, CmdParams arguments = {}) {
    const auto response = co_await ServerManager::Instance()->RunCommand(cmd, std::move(arguments));
    if (!response->HasError()) *needsFetch = false;
}

template <class Row>
std::vector<Ref<Row>> SortedByRank(std::vector<Ref<Row>> rows) {
    // Rows of equal rank keep the order in which the table gave them.
    std::ranges::stable_sort(rows, {}, [](const Ref<Row>& row) { return row->Rank; });
    return rows;
}

// Writes the new ranks into the rows themselves, which the table shares, so ranks 4, 9 and 9
// become 1, 2 and 3 there too. The rows must already be in their final order.
template <class Row>
std::vector<Ref<Row>> Renumbered(std::vector<Ref<Row>> rows) {
    for (int32_t rank = 0; const Ref<Row>& row : rows) row->Rank = ++rank;
    return rows;
}

}  // namespace

// Only the flags change here. The old rows stay readable until the next look clears them and
// fetches new ones.
void LocalUserData::ResetLeaderboard() {
    NeedToGetNewLeagueLeaderboard = NeedToGetNewGlobalLeaderboard = NeedToGetNewFriendLeaderboard = true;
}

// With the flag set, the season's old rows go first, so that none of them mixes with the new ones,
// and the table is read after the wait. With the flag down, the rows at hand are returned without
// asking the server, whichever seed is given.
Task<std::vector<Ref<LeagueSaveData>>> LocalUserData::GetLeagueLeaderboard(std::string seed) {
    if (NeedToGetNewLeagueLeaderboard) {
        LeagueMembers.ClearMembers(seed);
        co_await Fetch(&NeedToGetNewLeagueLeaderboard, ServerCmd::user_getLeague, {seed});
    }
    co_return SortedByRank(LeagueMembers.GetMembers(seed));
}

Task<std::vector<Ref<GlobalLeaderboardSaveData>>> LocalUserData::GetGlobalLeaderboard() {
    if (NeedToGetNewGlobalLeaderboard) {
        GlobalLeaderboard.Clear();
        co_await Fetch(&NeedToGetNewGlobalLeaderboard, ServerCmd::user_getGlobalLeaderboard);
    }
    co_return SortedByRank(GlobalLeaderboard.Values());
}

Task<std::vector<Ref<FriendLeaderboardSaveData>>> LocalUserData::GetFriendLeaderboard() {
    const StringList friends = co_await GetFacebookFriendStringList();
    if (NeedToGetNewFriendLeaderboard) {
        FriendLeaderboard.Clear();
        co_await Fetch(&NeedToGetNewFriendLeaderboard, ServerCmd::user_getFriendLeaderboard, {friends});
    }
    // The ranks that came with the rows give the order, and are then replaced by places among the
    // friends: 120 and 4500 become 1 and 2.
    co_return Renumbered(SortedByRank(FriendLeaderboard.Values()));
}

// The clan's id goes only into the request, while the rows are cleared and read by the seed.
Task<std::vector<Ref<ClanLeagueSaveData>>> LocalUserData::GetClanLeagueLeaderboard(int64_t clanId, std::string seed) {
    if (NeedToGetNewClanLeagueLeaderboard) {
        ClanLeagueClans.ClearMembers(seed);
        co_await Fetch(&NeedToGetNewClanLeagueLeaderboard, ServerCmd::user_getClanLeague, {clanId, seed});
    }
    co_return SortedByRank(ClanLeagueClans.GetClans(seed));
}

Task<StringList> LocalUserData::GetFacebookFriendStringList() {
    co_return {co_await PlayerNeeds::Host->GetFriendIds()};
}

// An entry serves for 30 minutes inclusive: one of 12:00 still answers at 12:30, but not at 12:31.
// A failed answer still yields a player object, never null, but it is not cached, so the next call
// asks again.
Task<Ref<UserData>> LocalUserData::GetUserData(int64_t userId, int64_t clanId, DateTime serverTime) {
    if (const auto cached = otherUserInfos.find(userId);
        cached != otherUserInfos.end() && cached->second.time + OtherPlayerLifetime >= serverTime)
        co_return cached->second.userData;

    const auto response =
        co_await ServerManager::Instance()->RunCommand(ServerCmd::user_getGlobalUserInfo, {userId, clanId});
    auto player = MakeRef<UserData>();
    player->SetUserInfo(*response);
    if (!response->HasError()) otherUserInfos[userId] = {serverTime, player};
    co_return player;
}

void LocalUserData::ResetUserInfos() {
    otherUserInfos.clear();
}

Task<std::vector<Ref<ClanSaveData>>> LocalUserData::GetRandomClans() {
    // Clearing first keeps the clans of an earlier search out of this result.
    ClanSearches.Clear();
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_getRandomClans);
    co_return ClanSearches.Values();
}

// Orders the members by their score in the given tier and season, the highest first. The scores
// are collected before the sort, so that a comparison only reads the map. Scores of 10, 30 and 30
// get the ranks 3, 1 and 2, and equal members keep their order.
std::vector<Ref<ClanMemberSaveData>> LocalUserData::GetClanMemberLeaderboard(int64_t clanId, ClanLeagueTier tier,
                                                                             const std::string& seed) {
    auto members = ClanMembers.GetMembers(clanId);
    std::map<int64_t, int64_t> scores;
    for (const auto& member : members)
        scores[member->UserId] = GetClanLeagueActivitySaveData(clanId, member->UserId, tier, seed)->Score;
    std::ranges::stable_sort(members, std::greater(), [&](const auto& member) { return scores.at(member->UserId); });
    return Renumbered(std::move(members));
}

std::vector<Ref<ClanMedalData>> LocalUserData::GetClanMedals(const Ref<ClanSaveData>& clan) const {
    std::vector<Ref<ClanMedalData>> medals;
    for (const auto& result : ClanLeagueResults.GetResults(clan->ClanId)) medals.push_back(result->GetMedalData(clan));
    // The lowest sort value comes first, and equal medals stay in the order of the results.
    std::ranges::stable_sort(medals, {}, [](const auto& medal) { return medal->GetSortValue(); });
    return medals;
}

// Gives one text for each error, in the same order, and an empty list for a clan without errors.
// Every error other than the name's length shares the second text.
std::vector<std::string> LocalUserData::GetClanCreateErrors(const ClanSaveData& clan) {
    std::vector<std::string> texts;
    for (const ClanCreateError error : clan.GetClanCreateErrors())
        texts.push_back(LocalizationData::GetText(error == ClanCreateError::NameLength ? "CLANNAMECHANGE_ERROR_1"_id
                                                                                       : "CLANNAMECHANGE_ERROR_2"_id));
    return texts;
}

}  // namespace vx
