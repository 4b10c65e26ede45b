/// Finding, founding, joining and leading clans, and their league.
#include "backend/commands/Command.h"
#include "backend/game/ClanLeague.h"
#include "backend/game/Clans.h"
#include "base/Text.h"
#include "core/plain/ListUtils.h"
#include "data/social/ClanData.h"
#include "data/social/CountryInfo.h"
#include "data/social/LeagueTierData.h"
#include "player/rows/NameRules.h"

namespace vx::backend {
namespace {

using enum ServerError;

constexpr size_t ClansInSearch = 10;

// Ties a command to the player's own clan: the id sent by the client must equal the one in the
// user row, so naming another clan is refused before that clan is looked up.
ClanSaveData OwnClan(Player& player, int64_t clanId) {
    Require(clanId == player.User.ClanId, UserClanNotFound);
    return Clans::Get(player.World, clanId);
}

// An index must lie inside its list, so a list of 8 takes 0 to 7 and refuses both -1 and 8. Both
// colours are looked up in the same list.
bool IsDrawable(const ClanLogoData& logo) {
    const ClanData& parts = *ClanData::GetData();
    const auto has = [](const auto& list, int32_t index) { return index >= 0 && index < std::ssize(list); };
    return has(parts.LogoBackgrounds, logo.backIdx) && has(parts.LogoFronts, logo.frontIdx) &&
           has(parts.Colors, logo.backColorIdx) && has(parts.Colors, logo.frontColorIdx);
}

/// Takes over the six fields that are the owner's to choose.
void ApplyDesign(ClanSaveData& clan, const ClanSaveData& design, ServerError otherwise) {
    const ClanData& rules = *ClanData::GetData();
    // Every check comes before the first assignment, so a refused design leaves the clan as it was
    // passed in. The caller picks the error, which is how founding and modifying can share these
    // rules and still answer differently.
    Require(design.GetClanCreateErrors().empty() && NameRules::IsPrintable(design.Name), otherwise);
    // The length is counted in UTF-16 units, so a character outside the basic plane, such as most
    // emoji, uses up two of the limit.
    Require(std::cmp_less_equal(text::Utf16Length(design.Description), rules.DescriptionCharacterLimit), otherwise);
    Require(IsDrawable(design.GetLogoData()) && CountryInfo::GetCountryInfo(design.CountryCode), otherwise);
    Require(rules.GetClanJoinType(design.JoinType) && design.GetMinLeagueTierData(), otherwise);
    clan.Name = design.Name;
    clan.Description = design.Description;
    clan.LogoId = design.LogoId;
    clan.CountryCode = design.CountryCode;
    clan.JoinType = design.JoinType;
    clan.MinimumUserLeagueId = design.MinimumUserLeagueId;
}

void GetRandomClans(Player& player, const Arguments&) {
    auto clans = Clans::All(player.World);
    ListUtils::Shuffle(clans, player.World.Random);
    // The whole list is shuffled before the cut, so every clan has a chance to appear. Taking the
    // smaller size keeps resize from growing the list: with 3 clans, 3 are sent and no blank rows
    // are added.
    clans.resize(std::min(clans.size(), ClansInSearch));
    for (const ClanSaveData& clan : clans) {
        player.Out.Append(DbTables::ClanSearch, clan);
        player.Out.Send(ClanLeague::Standing(player.World, clan, ClanLeagueTierData::GetActualSeed(player.Now())));
    }
}

void GetClanFullInfo(Player& player, const Arguments& args) {
    Clans::SendSet(player, args.Long(1));
}

void CreateClan(Player& player, const Arguments& args) {
    // A ClanId of 0 means that the player is in no clan.
    Require(player.User.ClanId == 0, UserAlreadyInOtherClan);
    ClanSaveData clan;
    ApplyDesign(clan, args.Object<ClanSaveData>(1), ClanCreateFailed);
    // The new clan starts in the first of the sorted tiers, whatever the client sent, because
    // ApplyDesign does not copy this field. The tier list must not be empty, as front() has no
    // valid result then.
    clan.ActualLeagueId = ClanLeagueTierData::GetSortedDatas().front()->Type;
    player.Charge(ClanData::GetData()->CreateClanPrice);
    Clans::Welcome(player, Clans::Found(player.World, clan, player.User, player.Now()));
}

void ModifyClan(Player& player, const Arguments& args) {
    // The clan comes from the player's own row and not from the arguments, so a ClanId or OwnerId
    // inside the sent design has no effect. Starting from the stored row also keeps all that
    // ApplyDesign does not touch, such as the owner and the league.
    ClanSaveData clan = Clans::Get(player.World, player.User.ClanId);
    Require(clan.OwnerId == player.Id(), ClanNotHaveRight);
    ApplyDesign(clan, args.Object<ClanSaveData>(1), InvalidClanModify);
    player.World.Rows.Put(clan);
    Clans::SendSet(player, clan.ClanId);
}

void JoinClan(Player& player, const Arguments& args) {
    using enum ClanSaveData::JoinResult;
    Require(player.User.ClanId == 0, UserAlreadyInOtherClan);
    ClanSaveData clan = Clans::Get(player.World, args.Long(1));
    const auto verdict = clan.IsJoinAvailable(player.State.Tier);
    // Two verdicts have an error of their own. The last check turns whatever else is not Success
    // into ClanNotHaveRight, so a verdict added later is refused by default.
    Require(verdict != FullMember, ClanIsFull);
    Require(verdict != MinimumLeagueRequirement, ClanMinimumLeagueError);
    Require(verdict == Success, ClanNotHaveRight);
    Clans::AddMember(player.World, clan, player.User, player.Now());
    Clans::Welcome(player, clan);
}

void LeaveClan(Player& player, const Arguments& args) {
    ClanSaveData clan = OwnClan(player, args.Long(1));
    Clans::RemoveMember(player.World, clan, player.User);
    player.Out.Send(player.User);
    player.Out.Send(clan);
    // A deleted row cannot be sent by its content, so the membership is named by its key: the clan
    // and the player.
    player.Out.SendDeleted(ClanMemberSaveData(clan.ClanId, player.Id()));
}

void KickClanMember(Player& player, const Arguments& args) {
    ClanSaveData clan = OwnClan(player, args.Long(1));
    const int64_t memberId = args.Long(2);
    // An owner cannot kick themselves, and the target must have a membership row in this very
    // clan. All three failures give the same error.
    Require(clan.OwnerId == player.Id() && memberId != player.Id() &&
                player.World.Rows.Find(ClanMemberSaveData(clan.ClanId, memberId)),
            ClanNotHaveRight);
    // The player of this command is the owner, so the kicked account is loaded as a second Player
    // and has to be saved explicitly here.
    Player member(player.World, memberId);
    Clans::RemoveMember(player.World, clan, member.User);
    member.RequestCatchUp();
    member.SaveAccount();
    Clans::SendSet(player, clan.ClanId);
}

/// Every clan is entered as its month begins, so there is only the row to send.
void InsertClanLeagueData(Player& player, const Arguments& args) {
    Clans::SendSet(player, OwnClan(player, args.Long(1)).ClanId);
}

void GetClanLeague(Player& player, const Arguments& args) {
    const ClanSaveData clan = Clans::Get(player.World, args.Long(1));
    // Any clan can be asked for, not only the player's own. If it has no entry for the given
    // season, nothing is sent and the command still succeeds.
    if (const auto entry = player.World.Rows.Find(ClanLeagueSaveData(clan.ClanId, args.ShortText(2))))
        player.Out.SendAll(ClanLeague::Table(player.World, *entry));
}

void SetClanLeagueResultShowed(Player& player, const Arguments& args) {
    const int64_t clanId = OwnClan(player, args.Long(1)).ClanId;
    auto member = player.World.Rows.Get(ClanMemberSaveData(clanId, player.Id()));
    member.LastResultSeed = args.ShortText(2);
    // The seed is set on a local copy first, and Put runs only after the league row is found, so
    // an unknown season never reaches the stored membership.
    Require(player.World.Rows.Find(ClanLeagueSaveData(clanId, member.LastResultSeed)).has_value(),
            LeagueRewardShowFailed);
    player.World.Rows.Put(member);
    Clans::SendSet(player, clanId);
}

}  // namespace

std::vector<Command> ClanCommands() {
    using enum ServerCmd;
    return {{user_getRandomClans, GetRandomClans},
            {user_getClanFullInfo, GetClanFullInfo},
            {user_createClan, CreateClan},
            {user_modifyClan, ModifyClan},
            {user_joinClan, JoinClan},
            {user_leaveClan, LeaveClan},
            {user_kickClanMember, KickClanMember},
            {user_insertClanLeagueData, InsertClanLeagueData},
            {user_getClanLeague, GetClanLeague},
            {user_setClanLeagueResultShowed, SetClanLeagueResultShowed}};
}

}  // namespace vx::backend
