/*
 * Checks what a profile does with other people: boards, cached players, clans, weekly results and
 * clan activity. Answers are queued on the test server before the call that uses them and are
 * handed out in that order, so the queue has to match the requests. Rows that arrive unasked go
 * through Receive. Each test then compares the returned rows, the requests sent and the shows
 * recorded in around->Calls.
 */
#include "player/ClanLeagueActivityClientSaveDataList.h"
#include "tests/player/ProfileTest.h"

namespace vx {
namespace {

using test::Await;
using test::ResponseWith;
using test::TextOf;
using testing::ElementsAre;
using Activity = ClanLeagueActivityClientSaveDataList;

class Social : public test::ProfileTest {
protected:
    static constexpr int64_t ClanId = 5;

    // Membership is spread over three tables: the user row names the clan, the clan has its own
    // row, and each member has one. The rows arrive through Receive, so no join request shows up
    // in server.Calls.
    void JoinClan() {
        Receive({{DbTables::User, R"([{"clanID":"5"}])"},
                 {DbTables::Clans, R"([{"clanID":"5"}])"},
                 {DbTables::ClanMembers, TextOf(ClanMemberSaveData(ClanId, 1), ClanMemberSaveData(ClanId, 2),
                                                ClanMemberSaveData(ClanId, MyId))}});
    }
    // Sets the total score of that member in the season, not a gain.
    void Score(int64_t member, const std::string& seed, int64_t score) {
        me->GetClanLeagueActivitySaveData(ClanId, member, ClanLeagueTier::ClanTier1, seed)->Score = score;
    }
    void ReceiveTwoUnrewardedWeeks() {
        // Tier and group differ from the defaults of the first week, so values mixed up between
        // the weeks would show in the recorded calls.
        LeagueSaveData second(MyId, "200");
        second.ActualTier = LeagueTier::Tier2;
        second.Group = 9;
        Receive({{DbTables::League, TextOf(LeagueSaveData(MyId, "100"), second)}});
    }
};

/// Each row as "user id:value".
std::vector<std::string> Listed(const auto& rows, auto field) {
    std::vector<std::string> lines;
    // The row is dereferenced first because a handle has no ->* unless its class defines one.
    for (const auto& row : rows) lines.push_back(fmt::format("{}:{}", row->UserId, (*row).*field));
    return lines;
}

TEST_F(Social, ALeaderboardIsFetchedUntilItArrivesAndAgainAfterAReset) {
    const auto board = [&] { return Listed(Await(me->GetGlobalLeaderboard()), &LeaderboardSaveData::Rank); };
    // The failure gives an empty board and isn't cached, so the second call asks again and takes
    // the queued rows, sorted by rank. The third is served from the cache, which leaves two
    // requests.
    server.Queue(ServerResponse{.error = ServerError::UserNotFound});
    server.Queue(ResponseWith({{DbTables::GlobalLeaderboard, R"([{"uid":"1","rk":"9"},{"uid":"2","rk":"3"}])"}}));
    EXPECT_THAT(board(), ElementsAre());
    EXPECT_THAT(board(), ElementsAre("2:3", "1:9"));
    EXPECT_THAT(board(), ElementsAre("2:3", "1:9"));
    EXPECT_EQ(server.Calls().size(), 2U);

    // This command drops the cached board. Nothing is queued any more, so the next fetch comes
    // back empty.
    Await(ServerManager::Instance()->RunCommand(ServerCmd::user_setUserFacebookId));
    EXPECT_THAT(board(), ElementsAre());
}

TEST_F(Social, FriendsAreRenumbered) {
    // Ranks 90 and 30 give only the order among friends; the list is numbered again from 1, so 30
    // becomes 1 and 90 becomes 2.
    server.Queue(ResponseWith({{DbTables::FriendLeaderboard, R"([{"uid":"1","rk":"90"},{"uid":"2","rk":"30"}])"}}));
    EXPECT_THAT(Listed(Await(me->GetFriendLeaderboard()), &LeaderboardSaveData::Rank), ElementsAre("2:1", "1:2"));
    EXPECT_THAT(server.Calls(), ElementsAre(R"(user_getFriendLeaderboard({"L":["f1","f2"]}))"));
}

TEST_F(Social, AnotherPlayerIsCachedForHalfAnHourButAFailureIsNot) {
    const auto nameAt = [&](DateTime time) { return Await(me->GetUserData(7, 0, time))->UserSaveData->Name; };
    server.Queue(ServerResponse{.error = ServerError::UserNotFound});
    for (const char* name : {"Ada", "Bea"}) {
        // A new response in each round, so that Ada and Bea arrive as separate answers.
        const ServerResponse response;
        response.DatabaseChanges->AddUserInfo(DbTables::User, fmt::format(R"([{{"n":"{}","FBToken":"t"}}])", name));
        server.Queue(response);
    }
    // The failure is not kept, so the same moment asks again and gets Ada. She is still served
    // after 29 minutes; after 31 the entry has expired and Bea is fetched.
    EXPECT_EQ(nameAt(now), "");
    EXPECT_EQ(nameAt(now), "Ada");
    EXPECT_EQ(nameAt(now + 29min), "Ada");
    EXPECT_EQ(nameAt(now + 31min), "Bea");
    // The answer did contain a token, but another player's profile must not carry it. The line
    // below checks that the fetched name didn't land in the local player's own row.
    EXPECT_EQ(Await(me->GetUserData(7, 0, now + 31min))->UserSaveData->FacebookToken, "");
    EXPECT_EQ(me->UserSaveData->Name, "");
}

TEST_F(Social, EntersASeasonOnlyWhenTheServerHasNoRowForIt) {
    // Without a clan there is no season to enter, so this sends nothing.
    Await(me->CheckActualClanLeaderboard());
    JoinClan();
    // Reading the row here does not count as having it from the server: the first pass below still
    // sends both inserts. Their answers deliver the rows, and the second pass stays silent.
    server.Queue(ResponseWith({{DbTables::League, TextOf(*me->GetLeagueSaveData())}}));
    server.Queue(ResponseWith({{DbTables::ClanLeague, TextOf(*me->GetClanLeagueSaveData())}}));
    for (int pass = 0; pass < 2; ++pass) {
        Await(me->CheckActualLeaderboard());
        Await(me->CheckActualClanLeaderboard());
    }
    EXPECT_THAT(server.Calls(), ElementsAre("user_insertLeagueData()", "user_insertClanLeagueData(5)"));
}

TEST_F(Social, EachUnrewardedWeekIsShownWithItsOwnTable) {
    ReceiveTwoUnrewardedWeeks();
    Await(me->CheckNotRewardedLeagues());
    // The second call finds both weeks already marked and adds nothing to either list.
    Await(me->CheckNotRewardedLeagues());
    // Each week is marked as shown before its table is fetched, with its own seed, group and tier.
    EXPECT_THAT(server.Calls(), ElementsAre("user_setLeagueRewardShowed(100, 0, 1)", "user_getLeague(100)",
                                            "user_setLeagueRewardShowed(200, 9, 2)", "user_getLeague(200)"));
    EXPECT_THAT(around->Calls,
                ElementsAre("week 100", "LeagueEndReward", "Tier1", "week 200", "LeagueEndReward", "Tier2"));
}

TEST_F(Social, ARestartEndsTheShowOfFinishedWeeks) {
    ReceiveTwoUnrewardedWeeks();
    // The profile is destroyed during the first recorded call. The show must notice this when it
    // resumes and stop, with no reward window and no second week.
    around->OnCall = &UserManager::Destroy;
    Await(me->CheckNotRewardedLeagues());
    EXPECT_THAT(around->Calls, ElementsAre("week 100"));
}

TEST_F(Social, TheClanResultIsShownOnceToThoseWhoTookPart) {
    JoinClan();
    const std::string lastSeed = LocalUserData::GetClanLeagueLastSeed();
    Receive({{DbTables::ClanLeagueResults, fmt::format(R"([{{"clanID":"5","seed":"{}"}}])", lastSeed)}});
    const auto member = me->ClanMembers.Get(ClanId, MyId);
    const auto showsSoFar = [&] {
        Await(me->CheckNotRewardedClanLeagues());
        return around->Calls.size();
    };

    // Someone who joined yesterday took no part in last season; with a join date a month back the
    // result is shown. Once the member row carries that season's seed, it counts as seen.
    member->JoinDate = now.AddDays(-1);
    EXPECT_EQ(showsSoFar(), 0U);
    member->JoinDate = now.AddMonths(-1);
    EXPECT_EQ(showsSoFar(), 1U);
    member->LastResultSeed = lastSeed;
    EXPECT_EQ(showsSoFar(), 1U);
    EXPECT_THAT(server.Calls(), ElementsAre("user_setClanLeagueResultShowed(5, " + lastSeed + ")"));
}

TEST_F(Social, MedalsGoFromTheOldestSeasonOn) {
    JoinClan();
    // The newer season comes first in the text and must come out last. The row of clan 6 shares a
    // season but belongs to another clan, so two medals remain.
    Receive(
        {{DbTables::ClanLeagueResults,
          fmt::format(R"([{{"cid":"5","se":"{0}","r":"9"}},{{"cid":"5","se":"{1}","r":"1"}},{{"cid":"6","se":"{1}"}}])",
                      LocalUserData::GetClanLeagueActualSeed(), LocalUserData::GetClanLeagueLastSeed())}});
    const auto medals = me->GetClanMedals(me->GetMyClan());
    ASSERT_EQ(medals.size(), 2U);
    EXPECT_EQ(medals[0]->Rank, 1);
    EXPECT_EQ(medals[1]->Season, medals[0]->Season + 1);
}

TEST_F(Social, ActivityListsWhoHasScoredSinceTheLastLook) {
    const auto gains = [](const std::string& seed) {
        // value() throws when there is no list, so this helper works only once the player is in a
        // clan.
        return Listed(Activity::GetPlayerScores(seed).value(), &ClanMemberSaveData::TempScore);
    };
    // Without a clan there is nothing to save, and both reads give an empty optional.
    Activity::Save("1");
    EXPECT_FALSE(Activity::Get() || Activity::GetPlayerScores("1"));

    JoinClan();
    Score(1, "1", 10);
    Score(2, "1", 30);
    // With no saved state the whole score counts as gain, highest first. After Save, member 1 goes
    // from 10 to 14 and is listed with 4, while the unchanged member 2 drops out.
    EXPECT_THAT(gains("1"), ElementsAre("2:30", "1:10"));
    Activity::Save("1");
    Score(1, "1", 14);
    EXPECT_THAT(gains("1"), ElementsAre("1:4"));

    // The saved state belongs to season "1", so in season "2" the full score of 3 counts.
    Score(1, "2", 3);
    EXPECT_THAT(gains("2"), ElementsAre("1:3"));
    // Text that can't be parsed is treated as no saved state, so the full scores 30 and 14 return.
    Preferences::SetString("clacsd", "{damaged");
    EXPECT_THAT(gains("1"), ElementsAre("2:30", "1:14"));
}

}  // namespace
}  // namespace vx
