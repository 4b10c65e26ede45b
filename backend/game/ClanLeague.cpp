/*
 * Runs the clans' league: it places clans in groups, adds up their scores and moves them between
 * tiers. A clan's entry for a seed is made by `Enter` when first needed, and group and tier are
 * then read from that entry. `CloseMonth` writes the new tier to the clan, where the next `Enter`
 * picks it up, so a month must be closed before the following one is opened. Ranks are worked out
 * from the group's board when asked for.
 */
#include "backend/game/ClanLeague.h"

#include <set>

#include "backend/game/Clans.h"
#include "backend/game/Promotion.h"
#include "backend/game/Rivals.h"
#include "data/social/LeagueTierData.h"

namespace vx::backend::ClanLeague {
namespace {

std::vector<BoardEntry> GroupOf(World& world, const ClanLeagueSaveData& entry) {
    return world.Rows.Ranking(DbTables::ClanLeague, PlaceOf(entry).Board);
}

// Signed, because a group may hold more than its limit; callers treat zero and less as full.
int64_t RoomIn(World& world, const ClanLeagueSaveData& entry) {
    return entry.GetLeagueTierData()->GroupMemberCount - std::ssize(GroupOf(world, entry));
}

// A clan without members counts as having no people, since `all_of` is true for an empty list.
bool HasPeople(World& world, int64_t clanId) {
    return !std::ranges::all_of(world.Rows.List<ClanMemberSaveData>(clanId), Rivals::Contains,
                                &ClanMemberSaveData::UserId);
}

void CopyLooks(const ClanSaveData& clan, ClanLeagueSaveData& entry) {
    entry.ClanName = clan.Name;
    entry.ClanLogoId = clan.LogoId;
    entry.CountryCode = clan.CountryCode;
}

}  // namespace

// Returns the stored entry unchanged if there is one, so it can be called repeatedly. A later
// change of the clan's tier doesn't reach an entry that exists.
ClanLeagueSaveData Enter(World& world, const ClanSaveData& clan, const std::string& seed) {
    ClanLeagueSaveData entry(clan.ClanId, seed);
    if (const auto stored = world.Rows.Find(entry)) return *stored;
    CopyLooks(clan, entry);
    entry.ActualTier = clan.ActualLeagueId;
    // Takes the first group with room: if groups 1 and 2 are full, the clan lands in 3. The entry
    // isn't stored yet and doesn't count itself. The search ends only if the tier's group size is
    // above zero.
    entry.Group = 1;
    while (RoomIn(world, entry) <= 0) ++entry.Group;
    world.Rows.Put(entry);
    return entry;
}

// Fills the free places of the entry's group with clans that have no people in them. They keep
// their score but take over the group and its tier.
void FillGroup(World& world, const ClanLeagueSaveData& entry) {
    int64_t room = RoomIn(world, entry);
    if (room <= 0) return;

    std::vector<ClanLeagueSaveData> candidates;
    // Groups that hold a clan with people are never drawn from, so filling one doesn't empty
    // another that somebody plays in. The entry's own group is in the set from the start, since
    // its clans needn't move.
    std::set<std::string> watchedGroups{PlaceOf(entry).Board};
    for (const ClanSaveData& clan : Clans::All(world)) {
        candidates.push_back(Enter(world, clan, entry.Seed));
        if (HasPeople(world, clan.ClanId)) watchedGroups.insert(PlaceOf(candidates.back()).Board);
    }
    std::erase_if(candidates, [&](const auto& other) { return watchedGroups.contains(PlaceOf(other).Board); });
    // Clans from the nearest tiers go first. For an entry in tier 3, candidates from tiers 1, 4
    // and 3 are taken as 3, 4, 1; the stable sort keeps equal distances in list order.
    std::ranges::stable_sort(
        candidates, {}, [&](const auto& other) { return std::abs(ToInt(other.ActualTier) - ToInt(entry.ActualTier)); });

    for (ClanLeagueSaveData& moved : candidates) {
        // Tested before the decrement: with room for 2, two clans are moved and the third round
        // returns.
        if (room-- == 0) return;
        ClanSaveData clan = Clans::Get(world, moved.ClanId);
        // Clan and entry change tier together, so that the two don't disagree for the rest of the
        // month.
        clan.ActualLeagueId = moved.ActualTier = entry.ActualTier;
        moved.Group = entry.Group;
        world.Rows.Put(clan);
        world.Rows.Put(moved);
    }
}

void AddScore(World& world, const Contribution& contribution) {
    // The month follows from the contribution's own date, so points that are booked late still
    // count for the month in which they were made.
    const std::string seed = ClanLeagueTierData::GetActualSeed(contribution.Date);
    ClanSaveData clan = Clans::Get(world, contribution.ClanId);
    clan.TotalScore += contribution.Score;
    world.Rows.Put(clan);

    ClanLeagueSaveData entry = Enter(world, clan, seed);
    entry.Score = AddClamped(entry.Score, contribution.Score);
    entry.PlayCount += contribution.Races;
    entry.LastPlayTime = contribution.Date;
    world.Rows.Put(entry);

    // Kept for each member, tier and month. The tier is the entry's, which may differ from the
    // clan's own.
    auto activity =
        world.Rows.Get(ClanLeagueActivitySaveData(clan.ClanId, contribution.UserId, entry.ActualTier, seed));
    activity.Score += contribution.Score;
    activity.PlayCount += contribution.Races;
    world.Rows.Put(activity);
}

ClanLeagueSaveData Standing(World& world, const ClanSaveData& clan, const std::string& seed) {
    ClanLeagueSaveData entry = Enter(world, clan, seed);
    // Refreshes only the returned copy; the stored entry keeps its looks.
    CopyLooks(clan, entry);
    entry.Rank = RankOf(GroupOf(world, entry), clan.ClanId);
    return entry;
}

std::vector<ClanLeagueSaveData> Table(World& world, const ClanLeagueSaveData& entry) {
    std::vector<ClanLeagueSaveData> table;
    for (const BoardEntry& place : GroupOf(world, entry)) {
        ClanLeagueSaveData& row = table.emplace_back(world.Rows.Get(ClanLeagueSaveData(place.Owner, entry.Seed)));
        // The board is in order of rank and the row has just been added, so the size is its rank,
        // starting at 1.
        row.Rank = static_cast<int32_t>(table.size());
        // A clan that has since broken up keeps the looks with which it entered.
        if (const auto clan = world.Rows.FindOf<ClanSaveData>(place.Owner)) CopyLooks(*clan, row);
    }
    return table;
}

void OpenMonth(World& world, const std::string& seed) {
    const auto clans = Clans::All(world);
    // Every clan gets its place before any is moved. The second loop may pass the same old clan
    // copies, because `Enter` then returns the stored entry.
    for (const ClanSaveData& clan : clans) Enter(world, clan, seed);
    for (const ClanSaveData& clan : clans)
        if (HasPeople(world, clan.ClanId)) FillGroup(world, Enter(world, clan, seed));
}

void CloseMonth(World& world, const std::string& seed) {
    for (ClanSaveData& clan : Clans::All(world)) {
        const auto entry = world.Rows.Find(ClanLeagueSaveData(clan.ClanId, seed));
        if (!entry) continue;
        // Only results and clans are written in this loop, not entries, so each clan is ranked on
        // the same final scores whatever the order.
        const auto group = GroupOf(world, *entry);
        ClanLeagueResultSaveData result;
        result.ClanId = clan.ClanId;
        result.Seed = seed;
        result.GroupId = entry->Group;
        result.Rank = RankOf(group, clan.ClanId);
        result.OldLeagueId = entry->ActualTier;
        // Judged by the number of clans really in the group, not by the tier's full size.
        result.NewLeagueId = TierAfterSeason(*entry->GetLeagueTierData(), result.Rank, static_cast<int>(group.size()));
        clan.ActualLeagueId = result.NewLeagueId;
        world.Rows.Put(result);
        world.Rows.Put(clan);
    }
}

}  // namespace vx::backend::ClanLeague
