/// Clans and their members. These calls keep the books; who may do what is for the commands to check.
#pragma once

#include "backend/game/Player.h"

namespace vx::backend::Clans {

/// The highest total score first.
std::vector<ClanSaveData> All(World& world);
/// Refuses with `UserClanNotFound`.
ClanSaveData Get(World& world, int64_t clanId);

/// Gives the design an id, and the owner as its first member.
ClanSaveData Found(World& world, ClanSaveData design, UserSaveData& owner, DateTime date);
/// Changes and stores both the clan and the user.
void AddMember(World& world, ClanSaveData& clan, UserSaveData& user, DateTime date);
/// The longest-standing member follows a leaving owner, and a clan without members ceases to be.
void RemoveMember(World& world, ClanSaveData& clan, UserSaveData& user);

/// Sends the clan with its members, their activity, its league row and its results.
void SendSet(Player& player, int64_t clanId);
/// For a player who has just become a member: fills the clan's league group and sends it with the set.
void Welcome(Player& player, const ClanSaveData& clan);

}  // namespace vx::backend::Clans
