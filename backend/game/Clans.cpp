/*
 * Keeps clan rows, member rows and the clan id on the user in step, and sends the whole set to a
 * client. A founded clan takes the same path as a joining member, which is also where it is first
 * stored. A departure recounts the members from storage and may pass the clan on or delete it. For
 * a new member the league entry is made before anything is sent, so that the set and the league
 * table can show it.
 */
#include "backend/game/Clans.h"

#include "backend/game/ClanLeague.h"
#include "data/social/LeagueTierData.h"

namespace vx::backend::Clans {

std::vector<ClanSaveData> All(World& world) {
    std::vector<ClanSaveData> clans;
    for (const BoardEntry& entry : world.Rows.Ranking(DbTables::Clans, ClanBoard))
        clans.push_back(Get(world, entry.Owner));
    return clans;
}

ClanSaveData Get(World& world, int64_t clanId) {
    return Present(world.Rows.FindOf<ClanSaveData>(clanId), ServerError::UserClanNotFound);
}

ClanSaveData Found(World& world, ClanSaveData design, UserSaveData& owner, DateTime date) {
    design.ClanId = world.Db.IncrementCounter("clans");
    design.OwnerId = owner.Id;
    design.CreateTime = date;
    // This stores the clan too, so its id, owner and date have to be set by now. A design that
    // comes with a member count of 0 leaves with 1.
    AddMember(world, design, owner, date);
    return design;
}

void AddMember(World& world, ClanSaveData& clan, UserSaveData& user, DateTime date) {
    ClanMemberSaveData member(clan.ClanId, user.Id);
    member.JoinDate = date;
    member.UserName = user.Name;
    user.ClanId = clan.ClanId;
    ++clan.MemberCount;
    world.Rows.Put(member);
    world.Rows.Put(user);
    world.Rows.Put(clan);
}

void RemoveMember(World& world, ClanSaveData& clan, UserSaveData& user) {
    const std::string seed = ClanLeagueTierData::GetActualSeed(world.Now);
    world.Rows.Remove(ClanMemberSaveData(clan.ClanId, user.Id));
    // An activity row without a member is how `SendSet` learns of the departure.
    world.Rows.Put(world.Rows.Get(ClanLeagueActivitySaveData(clan.ClanId, user.Id, clan.ActualLeagueId, seed)));
    user.ClanId = 0;
    world.Rows.Put(user);

    // Read after the leaver's own row is gone, so the count leaves them out and the heir below
    // cannot be the leaver.
    const auto remaining = world.Rows.List<ClanMemberSaveData>(clan.ClanId);
    clan.MemberCount = static_cast<int32_t>(remaining.size());
    if (remaining.empty()) {
        world.Rows.Remove(clan);
        world.Rows.Remove(ClanLeagueSaveData(clan.ClanId, seed));
        return;
    }
    if (clan.OwnerId == user.Id) clan.OwnerId = std::ranges::min(remaining, {}, &ClanMemberSaveData::JoinDate).UserId;
    world.Rows.Put(clan);
}

void SendSet(Player& player, int64_t clanId) {
    World& world = player.World;
    const ClanSaveData clan = Get(world, clanId);
    const std::string seed = ClanLeagueTierData::GetActualSeed(world.Now);
    player.Out.Send(clan);

    auto members = world.Rows.List<ClanMemberSaveData>(clanId);
    for (ClanMemberSaveData& member : members) {
        // The member row holds the name from the day of joining; the current one goes out but is
        // not stored here.
        const UserSaveData user = world.Rows.FindOf<UserSaveData>(member.UserId).value();
        member.UserName = user.Name;
        member.FBID = user.FacebookID;
        player.Out.Send(member);
        // A fresh row for every member, so that those without stored activity have one too; the
        // stored rows go out after it.
        player.Out.Send(ClanLeagueActivitySaveData(clanId, member.UserId, clan.ActualLeagueId, seed));
    }
    for (const auto& activity : world.Rows.List<ClanLeagueActivitySaveData>(clanId, KeyOf(seed))) {
        if (std::ranges::find(members, activity.UserId, &ClanMemberSaveData::UserId) != members.end())
            player.Out.Send(activity);
        else
            player.Out.SendDeleted(ClanMemberSaveData(clanId, activity.UserId));
    }
    player.Out.Send(ClanLeague::Standing(world, clan, seed));
    player.Out.SendAll(world.Rows.List<ClanLeagueResultSaveData>(clanId));
}

void Welcome(Player& player, const ClanSaveData& clan) {
    const std::string seed = ClanLeagueTierData::GetActualSeed(player.Now());
    // Filling the group needs the entry, and the table goes out last so that it includes the clans
    // drawn into the group.
    const ClanLeagueSaveData entry = ClanLeague::Enter(player.World, clan, seed);
    ClanLeague::FillGroup(player.World, entry);
    player.Out.Send(player.User);
    SendSet(player, clan.ClanId);
    player.Out.SendAll(ClanLeague::Table(player.World, entry));
}

}  // namespace vx::backend::Clans
