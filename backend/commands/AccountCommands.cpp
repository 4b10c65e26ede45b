/// Logging in, the user row's own fields, and the links to the sign-in service and the social network.
#include "backend/commands/Command.h"
#include "backend/game/Accounts.h"
#include "backend/game/Inbox.h"
#include "base/Text.h"
#include "data/GeneralData.h"
#include "data/shared/IntList.h"
#include "data/social/CountryInfo.h"
#include "player/rows/NameRules.h"

namespace vx::backend {
namespace {

using enum ServerError;

constexpr TimeSpan LongAbsence = std::chrono::days(7);
constexpr size_t LongestVersion = 32;
/// Whoever knows a sign-in id may use its account, so one that could be guessed is not taken.
constexpr size_t ShortestSignInId = 16;

/// The push token is not kept, since this server pushes nothing.
void NoteLogin(Player& player, const Arguments& args, int versionPosition) {
    UserSaveData& user = player.User;
    // Must come before the date is overwritten below, or no absence would ever be seen. An absence
    // of exactly seven days counts.
    if (player.Now() - user.LastLoginDate >= LongAbsence) Inbox::Post(player, MessageType::welcomeBack);
    user.LastLoginDate = player.Now();
    user.Version = text::TruncateUtf16(args.Text(versionPosition), LongestVersion);
    user.TimeZoneId = args.TimeZone();
    player.SaveUser();
    player.Out.CarriesSettings = true;
    player.RequestCatchUp();
}

void Login(Player& player, const Arguments& args) {
    // An empty or unknown country leaves the stored one alone. The code is set before `NoteLogin`,
    // which saves the user row.
    if (const std::string country = args.Text(4); !country.empty() && CountryInfo::GetCountryInfo(country))
        player.User.CountryCode = country;
    NoteLogin(player, args, 1);
}

// The version is one place further on than in `Login`, because argument 1 is the sign-in id, which
// `Authenticate` has already used to choose the account.
void LoginBySocialUserId(Player& player, const Arguments& args) {
    NoteLogin(player, args, 2);
}

void CompleteTutorial(Player& player, const Arguments& args) {
    // Each type is one bit, so a type of 3 within the range adds 1 << 3 = 8. Types outside the
    // range are skipped without a refusal, and repeats change nothing. The shift is done in 64
    // bits so that types above 31 fit too.
    for (const int32_t type : args.Object<IntList>(1).Items)
        if (type > ToInt(TutorialType::None) && type < ToInt(TutorialType::General_MAX))
            player.User.TutorialFlags |= int64_t{1} << type;
    player.SaveUser();
}

void SetGdpr(Player& player, const Arguments& args) {
    player.User.IsGDPRAccepted = args.Flag(1);
    player.User.GDPRFlags = args.Int(2);
    player.SaveUser();
}

void SetUserSettings(Player& player, const Arguments& args) {
    player.User.Settings = args.Long(1);
    player.SaveUser();
    player.Out.CarriesSettings = true;
}

void ChangeUserName(Player& player, const Arguments& args) {
    const std::string name = args.Text(1);
    // A player may change the name once: the count must be 0 here and is raised below. A used-up
    // change and a bad name get the same error.
    Require(
        player.User.NameChangeCount == 0 && NameRules::Player.ErrorsOf(name).empty() && NameRules::IsPrintable(name),
        UserNameChangeFailed);
    player.User.Name = name;
    ++player.User.NameChangeCount;
    player.SaveUser();
    // The clan's member list shows the name that the row holds.
    if (player.User.ClanId == 0) return;
    // The member row holds its own copy of the name, so it has to be changed along with the user
    // row.
    auto member = player.World.Rows.Get(ClanMemberSaveData(player.User.ClanId, player.Id()));
    member.UserName = name;
    player.Save(member);
}

void SetSocialUserId(Player& player, const Arguments& args) {
    const std::string signInId = args.ShortText(1);
    Require(signInId.size() >= ShortestSignInId, BadRequest);
    // An id links to one account at a time, so another holder loses it first. `Apply` saves only
    // the account that sent the command, hence the holder's own `SaveAccount`. A player who
    // already holds the id just stores it again.
    if (const auto holderId = Accounts::FindBySignInId(player.World, signInId); holderId && *holderId != player.Id()) {
        Player holder(player.World, *holderId);
        holder.User.SocialId.clear();
        holder.SaveUser();
        holder.SaveAccount();
    }
    player.User.SocialId = signInId;
    player.SaveUser();
}

void GetSocialUserInfo(Player& player, const Arguments& args) {
    const auto holderId = Accounts::FindBySignInId(player.World, args.ShortText(1));
    // A free id, or the player's own, is linked at once, under the length rule of
    // `SetSocialUserId`. If another account holds it, nothing is linked and the answer shows that
    // account's profile.
    if (!holderId || *holderId == player.Id()) return SetSocialUserId(player, args);
    Accounts::SendProfile(player, *holderId, true);
}

void LogoutFromSocial(Player& player, const Arguments&) {
    // Only the link is cleared; the installation's binding to the account is not touched here.
    player.User.SocialId.clear();
    player.SaveUser();
}

void SetUserFacebookId(Player& player, const Arguments& args) {
    player.User.FacebookID = args.ShortText(1);
    player.User.FacebookToken = args.ShortText(2);
    player.SaveUser();
}

void SetUserFacebookRewarded(Player& player, const Arguments&) {
    // The reward is given once per account: linking a different id later does not reset
    // `FBRewarded`. An account without a linked id is refused with the same error.
    Require(!player.User.FBRewarded && !player.User.FacebookID.empty(), FacebookAlreadyRewarded);
    player.User.FBRewarded = true;
    player.SaveUser();
    player.Award(ServerRewardReason::FBLoginReward, GeneralData::GetData()->FBLoginReward);
}

}  // namespace

std::vector<Command> AccountCommands() {
    using enum ServerCmd;
    return {{user_login, Login},
            {user_loginBySocialUserId, LoginBySocialUserId},
            {user_completeTutorial, CompleteTutorial},
            {user_setGDPR, SetGdpr},
            {user_setUserSettings, SetUserSettings},
            {user_changeUserName, ChangeUserName},
            {user_setSocialUserId, SetSocialUserId},
            {user_getSocialUserInfo, GetSocialUserInfo},
            {user_logoutFromSocial, LogoutFromSocial},
            {user_setUserFacebookId, SetUserFacebookId},
            {user_setUserFacebookRewarded, SetUserFacebookRewarded}};
}

}  // namespace vx::backend
