/*
 * Keeps a copy of the clan members' league scores on the device, and works out what each member
 * has gained since. Save writes the copy together with the seed that it belongs to, and
 * GetPlayerScores compares the present scores with it. A copy saved under another seed is dropped
 * first.
 */
#include "player/ClanLeagueActivityClientSaveDataList.h"

#include "base/Json.h"
#include "player/UserManager.h"

namespace vx {
namespace {

const DevicePreference<std::string> storedCopy{"clacsd"};

/// Calls `visit(member, activity)` for each member of the clan, the highest score first.
void ForEachMember(const ClanSaveData& clan, const std::string& seed, auto visit) {
    const auto me = UserManager::Me();
    for (const auto& member : me->GetClanMemberLeaderboard(clan.ClanId, clan.ActualLeagueId, seed))
        visit(member, *me->GetClanLeagueActivitySaveData(clan.ClanId, member->UserId, clan.ActualLeagueId, seed));
}

}  // namespace

// All four fields must match, so a score from another clan, tier or seed is not taken for an
// earlier one.
const ClanLeagueActivitySaveData* ClanLeagueActivityClientSaveDataList::GetSaveData(
    const ClanLeagueActivitySaveData& activity) const {
    for (const ClanLeagueActivitySaveData& row : L)
        if (row.UserId == activity.UserId && row.ClanId == activity.ClanId && row.Tier == activity.Tier &&
            row.Seed == activity.Seed)
            return &row;
    return nullptr;
}

std::optional<ClanLeagueActivityClientSaveDataList> ClanLeagueActivityClientSaveDataList::Get() {
    const std::string json = storedCopy.Get();
    if (json.empty()) return std::nullopt;
    try {
        return FromJson<ClanLeagueActivityClientSaveDataList>(json);
    } catch (const JsonError&) {
        // Text that cannot be read counts as no copy, and the scores then count in full.
        return std::nullopt;
    }
}

void ClanLeagueActivityClientSaveDataList::Reset() {
    storedCopy.Set("");
}

void ClanLeagueActivityClientSaveDataList::Save(const std::string& seed) {
    const auto clan = UserManager::Me()->GetMyClan();
    if (!clan) return;
    ClanLeagueActivityClientSaveDataList copy;
    ForEachMember(*clan, seed, [&](const auto&, const auto& activity) { copy.L.push_back(activity); });
    storedCopy.Set(copy.L.empty() ? "" : ToJson(copy));
    SaveClanSeed.Set(seed);
}

// None means that the player has no clan; an empty list means that nobody has gained.
std::optional<std::vector<Ref<ClanMemberSaveData>>> ClanLeagueActivityClientSaveDataList::GetPlayerScores(
    const std::string& seed) {
    const auto clan = UserManager::Me()->GetMyClan();
    if (!clan) return std::nullopt;
    if (SaveClanSeed.Get() != seed) Reset();

    const auto copy = Get();
    std::vector<Ref<ClanMemberSaveData>> scorers;
    ForEachMember(*clan, seed, [&](const auto& member, const auto& activity) {
        const ClanLeagueActivitySaveData* seen = copy ? copy->GetSaveData(activity) : nullptr;
        const int64_t earlier = seen ? std::max<int64_t>(seen->Score, 0) : 0;
        // A score of 150 after 100 gives 50, and 150 without an earlier row gives 150; a fall
        // gives 0. It is written for members without a gain too, so that no old value stays on the
        // shared row.
        member->TempScore = activity.Score > earlier ? activity.Score - earlier : 0;
        // The list keeps the leaderboard's order, which goes by the whole score and not by the
        // gain.
        if (member->TempScore > 0) scorers.push_back(member);
    });
    return scorers;
}

}  // namespace vx
