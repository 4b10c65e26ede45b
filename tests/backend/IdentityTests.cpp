/// Who may act for an account, what others may see of it, and what a repeated request does.
#include "base/Json.h"
#include "tests/backend/ServerTest.h"

namespace vx::backend {
namespace {

using enum ServerCmd;
using testing::HasSubstr;
using testing::Not;

const std::string SignInId(32, 's');

using Identity = ServerTest;

TEST_F(Identity, TheSecretPicksTheAccount) {
    Installation owner = Newcomer();
    const int64_t id = owner.Id();

    test::WireClient stranger = Connect();
    stranger.UserId = id;
    EXPECT_EQ(stranger.Send(user_convertGoldToCoin, {1}).error, ServerError::LoginFailed);
    EXPECT_NE(stranger.LogIn().userID, id);
    stranger.Secret = "short";
    EXPECT_EQ(stranger.Send(user_login).error, ServerError::LoginFailed);

    for (const int64_t claimed : {int64_t{0}, stranger.UserId, int64_t{777}}) {
        owner.Wire.UserId = claimed;
        EXPECT_EQ(owner.LogIn().userID, id);
    }
}

TEST_F(Identity, ASignInIdOpensItsAccountToAnotherInstallation) {
    Installation first = Veteran();
    first.Do(user_getSocialUserInfo, {SignInId, "Name", ""});
    Installation second = Newcomer();
    const int64_t secondsOwn = second.Id();

    UserData offered;
    offered.SetUserInfo(second.Do(user_getSocialUserInfo, {SignInId, "Name", ""}));
    EXPECT_EQ(offered.UserSaveData->Name, first.User().Name);
    EXPECT_EQ(second.Send(user_loginBySocialUserId, {"", "1", 1, ""}).error, ServerError::UserNotFound);
    second.Do(user_loginBySocialUserId, {SignInId, "1", 1, ""});
    EXPECT_EQ(second.User().MaxTrophy, first.User().MaxTrophy);

    second.Wire.UserId = 0;
    EXPECT_EQ(second.LogIn().userID, first.Id()) << "the account used last";
    second.Wire.UserId = secondsOwn;
    EXPECT_EQ(second.LogIn().userID, secondsOwn);

    second.Do(user_setSocialUserId, {SignInId, "Name"});
    first.LogIn();
    EXPECT_EQ(first.User().SocialId, "");
    EXPECT_EQ(first.Do(user_loginBySocialUserId, {SignInId, "1", 1, ""}).userID, secondsOwn);
}

TEST_F(Identity, SecretsStayWithTheirOwner) {
    Installation owner = Veteran();
    owner.Do(user_setSocialUserId, {SignInId, "Name"});
    owner.Do(user_setUserFacebookId, {"42", "secret-token", "Name"});
    owner.Race(ArenaType::Arena1);

    Installation other = Newcomer();
    const std::pair<ServerCmd, CmdParams> views[] = {{user_getGlobalUserInfo, {owner.Id(), 0}},
                                                     {user_getSocialUserInfo, {SignInId, "", ""}},
                                                     {user_getFriendLeaderboard, {StringList{{"42"}}}},
                                                     {user_getClanFullInfo, {owner.User().ClanId}},
                                                     {user_getRaceInfos, {ArenaType::Arena1, ""}}};
    for (const auto& [cmd, arguments] : views)
        EXPECT_THAT(ToJson(other.Do(cmd, arguments)),
                    AllOf(HasSubstr(owner.User().Name), Not(HasSubstr(SignInId)), Not(HasSubstr("secret-token"))))
            << cmd;

    server.reset();
    EXPECT_EQ(Files::ReadText(DatabaseFile()).find(owner.Wire.Secret), std::string::npos);
}

TEST_F(Identity, ANewNameReachesTheClansMemberListAtOnce) {
    Installation player = Veteran();
    ASSERT_NE(player.User().ClanId, 0);
    player.Do(user_changeUserName, {"NightHeron"});
    EXPECT_EQ(player.Me->ClanMembers.Get(player.User().ClanId, player.Id())->UserName, "NightHeron");
}

TEST_F(Identity, OnlyTheVerySameRequestIsReplayed) {
    Installation player = Newcomer();
    const int32_t coins = player.Held(CurrencyType::Soft);
    const ClientRequest request = player.Wire.Build(user_convertGoldToCoin, {10});
    ClientRequest sameId = player.Wire.Build(user_convertGoldToCoin, {20});
    sameId.requestID = request.requestID;

    const ServerResponse first = player.Wire.Send(request);
    player.Wire.Send(sameId);
    Restart();
    player.Wire.Connect(server->Address(), server->CertificateFile());
    Clock::Skip(1min);
    const ServerResponse replayed = player.Wire.Send(request);

    EXPECT_EQ(ToJson(*replayed.DatabaseChanges), ToJson(*first.DatabaseChanges));
    EXPECT_GE(replayed.ServerTime - first.ServerTime, TimeSpan::TicksPerMinute);
    player.LogIn();
    EXPECT_EQ(player.Held(CurrencyType::Soft), coins + 30);

    for (int i = 1; i <= 300; ++i) player.Do(user_setUserSettings, {i});
    EXPECT_LT(Database(DatabaseFile()).SelectNumber("SELECT count(*) FROM replies"), 300);
}

}  // namespace
}  // namespace vx::backend
