#include "backend/game/League.h"

#include <numeric>

#include "backend/game/Accounts.h"
#include "backend/game/Promotion.h"
#include "backend/game/Rivals.h"
#include "core/plain/ListUtils.h"
#include "core/plain/TimeUtils.h"
#include "data/arenas/ArenaData.h"
#include "data/social/LeagueTierData.h"

namespace vx::backend::League {
namespace {

constexpr double DaysInWeek = 7;

/// Drawn from those whose strength suits the tier, in an order fixed by the week and the group, so that every member
/// of a group sees the same rivals. The people in a group take the seats of the last ones drawn.
std::vector<int64_t> RivalsOf(const LeagueSaveData& own, int64_t seats) {
    const int wanted = std::min(own.GetLeagueTierData()->GroupMemberCount - 1, Rivals::Count);
    const int poolSize = std::min(wanted * 3, Rivals::Count);
    const int topTier = ToInt(LeagueTierData::GetSortedDatas().back()->Type);
    const int weakest =
        (Rivals::Count - poolSize) * (std::min(ToInt(own.ActualTier), topTier) - 1) / std::max(topTier - 1, 1);

    std::vector<int64_t> pool(poolSize);
    std::iota(pool.begin(), pool.end(), Rivals::FirstId + weakest);
    const double luck = Rivals::Luck({TimeUtils::GetSeedDateTime(own.Seed).Ticks(), own.Group});
    SeededRandom random(static_cast<int32_t>(luck * INT32_MAX));
    ListUtils::Shuffle(pool, random);
    pool.resize(static_cast<size_t>(std::clamp<int64_t>(seats, 0, wanted)));
    return pool;
}

/// A rival of tier N wins what arena N pays, and the higher the tier the more often.
LeagueSaveData RivalEntry(int64_t rival, const LeagueSaveData& own, DateTime now) {
    const DateTime weekStart = TimeUtils::GetSeedDateTime(own.Seed);
    const auto luck = [&](int64_t trait) { return Rivals::Luck({rival, weekStart.Ticks(), trait}); };
    const auto& arenas = ArenaData::GetSortedDatas();
    const int tier = ToInt(own.ActualTier);
    const double racesInWeek = (12 + 4 * tier) * (0.15 + 1.6 * luck(0) * luck(0));
    const double winnings =
        arenas[std::min<size_t>(tier, arenas.size()) - 1]->GetRewardAmount() * (0.45 + 0.35 * luck(1));
    const double elapsed = std::clamp((now - weekStart).TotalDays() / DaysInWeek, 0.0, 1.0);

    LeagueSaveData entry(rival, own.Seed);
    entry.ActualTier = own.ActualTier;
    entry.Group = own.Group;
    entry.PlayCount = static_cast<int32_t>(racesInWeek * elapsed + 1 + luck(2));
    entry.Score = static_cast<int32_t>(entry.PlayCount * winnings);
    return entry;
}

std::vector<BoardEntry> PeopleIn(World& world, const LeagueSaveData& own) {
    return world.Rows.Ranking(DbTables::League, PlaceOf(own).Board);
}

/// The people of the group, `own` as given, so that a row stored before it had a place on its group's board is there
/// too. Of equal scores the lower id comes first, whoever looks.
std::vector<LeagueSaveData> PeopleBeside(World& world, const LeagueSaveData& own) {
    std::vector<LeagueSaveData> people{own};
    for (const BoardEntry& place : PeopleIn(world, own))
        if (place.Owner != own.UserId) people.push_back(world.Rows.Get(LeagueSaveData(place.Owner, own.Seed)));
    std::ranges::sort(people, {}, [](const LeagueSaveData& entry) { return std::pair(-entry.Score, entry.UserId); });
    return people;
}

/// By rank. A rival wins a tie.
std::vector<LeagueSaveData> Standings(World& world, const LeagueSaveData& own, DateTime now) {
    const std::vector<LeagueSaveData> people = PeopleBeside(world, own);
    const int64_t seats = own.GetLeagueTierData()->GroupMemberCount - std::ssize(people);
    std::vector<LeagueSaveData> table;
    for (const int64_t rival : RivalsOf(own, seats)) table.push_back(RivalEntry(rival, own, now));
    table.insert(table.end(), people.begin(), people.end());
    std::ranges::stable_sort(table, std::greater(), &LeagueSaveData::Score);
    for (int rank = 0; LeagueSaveData & entry : table) entry.Rank = ++rank;
    return table;
}

LeagueSaveData Ranked(World& world, const LeagueSaveData& own, DateTime now) {
    const auto table = Standings(world, own, now);
    return *std::ranges::find(table, own.UserId, &LeagueSaveData::UserId);
}

/// The people of a tier share the week's groups in the order in which they enter, each group filled before the next.
LeagueSaveData FindOrJoinGroup(Player& player) {
    LeagueSaveData own(player.Id(), LeagueTierData::GetActualSeed(player.Now()));
    if (const auto stored = player.World.Rows.Find(own)) return *stored;
    own.ActualTier = player.State.Tier;
    const std::string firstOpen = "league open group " + KeyOf(own.Seed, own.ActualTier);
    own.Group = static_cast<int32_t>(std::max<int64_t>(player.World.Db.GetCounter(firstOpen), 1));
    while (std::ssize(PeopleIn(player.World, own)) >= own.GetLeagueTierData()->GroupMemberCount) ++own.Group;
    player.World.Db.SetCounter(firstOpen, own.Group);
    player.World.Rows.Put(own);
    return own;
}

}  // namespace

LeagueSaveData Enter(Player& player) {
    const LeagueSaveData own = FindOrJoinGroup(player);
    SendOwn(player, own);
    return own;
}

void AddRace(Player& player, int32_t coinsWon) {
    LeagueSaveData own = FindOrJoinGroup(player);
    own.Score = AddClamped(own.Score, coinsWon);
    ++own.PlayCount;
    own.LastPlayTime = player.Now();
    player.World.Rows.Put(own);
    SendOwn(player, own);
}

void SettleFinishedWeeks(Player& player) {
    for (const auto& week : player.List<LeagueSaveData>()) {
        if (IsSettled(week) || week.Seed >= LeagueTierData::GetActualSeed(player.Now())) continue;
        const LeagueSaveData own = Ranked(player.World, week, player.Now());
        const LeagueTierData& tier = *own.GetLeagueTierData();
        player.World.Rows.Put(own);
        player.State.Tier = TierAfterSeason(tier, own.Rank, tier.GroupMemberCount);
    }
}

void SendOwn(Player& player, const LeagueSaveData& own) {
    LeagueSaveData entry = Ranked(player.World, own, player.Now());
    Accounts::Introduce(player.World, entry);
    player.Out.Send(entry);
}

void SendGroup(Player& player, const LeagueSaveData& own) {
    for (LeagueSaveData& entry : Standings(player.World, own, player.Now())) {
        Accounts::Introduce(player.World, entry);
        player.Out.Send(entry);
    }
}

}  // namespace vx::backend::League
