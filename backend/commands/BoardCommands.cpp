/// The weekly league, the two leaderboards, and the profiles of the players on them.
#include <set>

#include "backend/commands/Command.h"
#include "backend/game/Accounts.h"
#include "backend/game/League.h"
#include "data/GeneralData.h"
#include "data/social/LeagueTierData.h"

namespace vx::backend {
namespace {

using enum ServerError;

constexpr int TopRanks = 50;
constexpr int NeighbourRanks = 5;
constexpr size_t MostFriends = 1000;

void InsertLeagueData(Player& player, const Arguments&) {
    League::Enter(player);
}

void GetLeague(Player& player, const Arguments& args) {
    const std::string seed = args.ShortText(1);
    // Asking for the current week enters the player first, so that there is a group to show. Any
    // other week is only looked up, and one that the player has no row for sends nothing and is no
    // error.
    if (seed == LeagueTierData::GetActualSeed(player.Now())) League::Enter(player);
    if (const auto own = player.World.Rows.Find(LeagueSaveData(player.Id(), seed))) League::SendGroup(player, *own);
}

/// The shows that follow read the finished week's table and this week's tier, and fetch neither.
void SetLeagueRewardShowed(Player& player, const Arguments& args) {
    auto week = player.Get<LeagueSaveData>(args.ShortText(1));
    // The group and tier must match what the client showed, and `Rewarded` lets each week be
    // claimed once.
    Require(League::IsSettled(week) && !week.Rewarded && week.Group == args.Int(2) &&
                week.ActualTier == args.As<LeagueTier>(3),
            LeagueRewardShowFailed);
    week.Rewarded = true;
    player.World.Rows.Put(week);
    League::SendGroup(player, week);
    League::Enter(player);
    // Not every rank need have a reward. The week is marked as rewarded even then, so it cannot be
    // claimed again.
    if (const ComplexReward* reward = week.GetLeagueTierData()->GetReward(week.Rank))
        player.Award(ServerRewardReason::LeagueEndReward, *reward);
}

void GetGlobalLeaderboard(Player& player, const Arguments&) {
    const auto ranking = player.World.Rows.Ranking(DbTables::Currencies, TrophyBoard);
    const int ownRank = RankOf(ranking, player.Id());
    // Ranks count from 1. A player at rank 200 gets 1 to 50 and 195 to 205, which is 61 rows; one
    // at rank 53 gets 1 to 58, as the two ranges overlap and no row is sent twice.
    for (int rank = 1; rank <= std::ssize(ranking); ++rank)
        if (rank <= TopRanks || std::abs(rank - ownRank) <= NeighbourRanks)
            player.Out.Send(Accounts::BoardRow<GlobalLeaderboardSaveData>(player.World, ranking, rank));
}

void GetFriendLeaderboard(Player& player, const Arguments& args) {
    auto friendIds = args.Object<StringList>(1).L;
    friendIds.resize(std::min(friendIds.size(), MostFriends));
    const auto ranking = player.World.Rows.Ranking(DbTables::Currencies, TrophyBoard);
    // The set starts with the player's own rank, so the board shows the player even without
    // friends. It drops friends who are named twice and puts the rows in order of rank. One friend
    // id may lead to several accounts.
    std::set ranks{RankOf(ranking, player.Id())};
    for (const std::string& friendId : friendIds)
        for (const int64_t userId : Accounts::FindByFriendId(player.World, friendId))
            ranks.insert(RankOf(ranking, userId));
    for (const int rank : ranks)
        player.Out.Send(Accounts::BoardRow<FriendLeaderboardSaveData>(player.World, ranking, rank));
}

/// A bot has no account. It passes for the equal of whoever looks at it.
void SendBotProfile(Player& viewer, const BotData& bot) {
    UserSaveData user;
    user.Id = bot.Id;
    user.Name = bot.Name;
    user.AvatarId = 1;
    // The plays are split evenly over the four finishing positions, and the total is made to agree
    // with them: a viewer with 10 plays gives 10 / 4 + 1 = 3 for each and 12 in all. The 1 keeps a
    // new viewer's bot from showing no races. These rows are sent but not stored.
    user.RacePos1 = user.RacePos2 = user.RacePos3 = user.RacePos4 = viewer.User.PlayCount / 4 + 1;
    user.PlayCount = user.RacePos1 * 4;
    user.TotalEarn = viewer.User.TotalEarn;
    viewer.Out.SendUserInfo(user);
    for (const CurrencyType type : {CurrencyType::XP, CurrencyType::Trophies})
        viewer.Out.SendUserInfo(CurrencySaveData(bot.Id, type, viewer.Balance(type)));
}

void GetGlobalUserInfo(Player& player, const Arguments& args) {
    const int64_t userId = args.Long(1);
    // Bots are looked for first, since their ids lead to no account whose profile could be sent.
    if (const BotData* bot = GeneralData::GetData()->GetBotData(userId)) return SendBotProfile(player, *bot);
    Accounts::SendProfile(player, userId);
}

}  // namespace

std::vector<Command> BoardCommands() {
    using enum ServerCmd;
    return {{user_insertLeagueData, InsertLeagueData},           {user_getLeague, GetLeague},
            {user_setLeagueRewardShowed, SetLeagueRewardShowed}, {user_getGlobalLeaderboard, GetGlobalLeaderboard},
            {user_getFriendLeaderboard, GetFriendLeaderboard},   {user_getGlobalUserInfo, GetGlobalUserInfo}};
}

}  // namespace vx::backend
