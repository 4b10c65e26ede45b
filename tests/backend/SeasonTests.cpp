/// What days, weeks and months do to the players, the rivals and their clans.
#include <map>
#include <set>

#include "backend/game/Rivals.h"
#include "data/economy/IAPData.h"
#include "data/economy/MonthlyCardData.h"
#include "data/social/ClanData.h"
#include "tests/backend/ServerTest.h"

namespace vx::backend {
namespace {

using enum CurrencyType;
using enum ServerCmd;

// Passed to Clock::Skip, so the tests move their clock and never wait for real time.
constexpr auto Day = 24h;

using Seasons = ServerTest;

// Takes the rows by value, so sorting leaves the caller's list in its order. The ranks must run
// from 1 to `size` without a gap or a tie: ranks 1, 2, 2 fail at the third row, which should be 3.
template <class Rows>
void ExpectFullTable(Rows rows, int size) {
    std::ranges::sort(rows, {}, [](const auto& row) { return row->Rank; });
    // An ASSERT leaves only this helper and not the calling test; here it keeps the loop from
    // indexing past a short table.
    ASSERT_EQ(std::ssize(rows), size);
    for (int i = 0; i < size; ++i) {
        EXPECT_EQ(rows[i]->Rank, i + 1);
        // The last row is compared with itself, which keeps the index in range: with size 3, i = 2
        // gives min(3, 2) = 2. Equal scores are allowed, rising ones are not.
        EXPECT_GE(rows[i]->Score, rows[std::min(i + 1, size - 1)]->Score);
    }
}

// Follows the test clock, so a month that is about to end must have its seed taken before the
// skip.
std::string ThisMonth() {
    return ClanLeagueTierData::GetActualSeed(Clock::UtcNow());
}

TEST_F(Seasons, ABusyWeekPromotesAndAnIdleOneDemotes) {
    Installation player = Veteran();
    const auto finishWeek = [&] {
        // A copy, because after the skip ThisWeek() looks under a later seed and the login
        // replaces the whole mirror.
        const LeagueSaveData entered = *player.ThisWeek();
        // Three weeks pass but only the first was entered, so the login must bring one row and not
        // three.
        Clock::Skip(21 * Day);
        player.LogIn();
        EXPECT_EQ(player.Me->LeagueMembers.Count(), 1) << "no rows for weeks that were not entered";
        // Read before the claim, to show below that claiming leaves the final rank as it was.
        const int32_t finalRank = player.Me->GetLeagueSaveData(entered.Seed)->Rank;
        const CmdParams claim{entered.Seed, entered.Group, entered.ActualTier};
        player.Do(user_setLeagueRewardShowed, claim);
        // Before the claim the mirror held just the player's own row; the claim's answer brings
        // the rest of the group.
        ExpectFullTable(player.Me->LeagueMembers.GetMembers(entered.Seed),
                        entered.GetLeagueTierData()->GroupMemberCount);
        EXPECT_EQ(player.Me->GetLeagueSaveData(entered.Seed)->Rank, finalRank);
        // A second claim must be refused. Send hands the refusal back, where Do would throw.
        EXPECT_EQ(player.Send(user_setLeagueRewardShowed, claim).error, ServerError::LeagueRewardShowFailed);
        return player.ThisWeek()->ActualTier;
    };
    // All races fall into the first week, so the second call of finishWeek ends a week without
    // any.
    for (int race = 0; race < 15; ++race) player.Race(ArenaType::Arena6);
    EXPECT_EQ(finishWeek(), LeagueTier::Tier4);
    EXPECT_EQ(finishWeek(), LeagueTier::Tier3);
}

// One person more than a group holds: the first groupSize people share group 1, and the last one
// opens group 2, which rivals fill up.
TEST_F(Seasons, PeopleOfATierFillTheWeeksGroupsBeforeRivalsDo) {
    const int groupSize = LeagueTierData::GetData(LeagueTier::Tier1)->GroupMemberCount;
    std::vector<Installation> people;
    // People enter one after another, so an index below is also the order of entry.
    for (int i = 0; i < groupSize + 1; ++i) people.emplace_back(Newcomer()).Do(user_insertLeagueData);
    // A single race must lift the second to enter above the first, so rank follows score and not
    // entry.
    people[1].Race(ArenaType::Arena1);
    const std::string seed = people[0].ThisWeek()->Seed;
    // Everyone asks again after the last entry and the race, since ranks mirrored earlier date
    // from different moments.
    for (Installation& player : people) player.Do(user_getLeague, {seed});

    const auto seenByFirst = people[0].Me->LeagueMembers.GetMembers(seed);
    ExpectFullTable(seenByFirst, groupSize);
    for (int i = 0; i < groupSize; ++i) {
        EXPECT_EQ(people[i].ThisWeek()->Group, 1) << i;
        EXPECT_EQ(people[0].Me->LeagueMembers.Get(people[i].Id(), seed)->Rank, people[i].ThisWeek()->Rank) << i;
    }
    EXPECT_EQ(people[1].ThisWeek()->Rank, 1);
    EXPECT_EQ(people.back().ThisWeek()->Group, 2);
    const auto alone = people.back().Me->LeagueMembers.GetMembers(seed);
    ExpectFullTable(alone, groupSize);
    EXPECT_EQ(std::ranges::count_if(alone, [](const auto& row) { return Rivals::Contains(row->UserId); }),
              groupSize - 1);
}

TEST_F(Seasons, AWeekEndsWithOneTableForEveryoneInTheGroup) {
    Installation first = Veteran();
    Installation second = Veteran();
    for (int race = 0; race < 15; ++race) second.Race(ArenaType::Arena6);
    // Kept as a copy to name the finished week after the clock has moved on. The two checks that
    // follow make sure that both players share one table, without which comparing ranks would mean
    // nothing.
    const LeagueSaveData entered = *first.ThisWeek();
    ASSERT_EQ(second.ThisWeek()->Group, entered.Group);
    ASSERT_EQ(second.ThisWeek()->ActualTier, entered.ActualTier);
    // Longer than a week, so the entered week is over whatever day the test starts on.
    Clock::Skip(8 * Day);
    // The first rank seen for each user. emplace doesn't overwrite: if one player's table says 3
    // and the other's says 4, the second emplace still returns 3 and the comparison fails.
    std::map<int64_t, int32_t> ranks;
    for (Installation* player : {&second, &first}) {
        player->LogIn();
        player->Do(user_setLeagueRewardShowed, {entered.Seed, entered.Group, entered.ActualTier});
        for (const auto& row : player->Me->LeagueMembers.GetMembers(entered.Seed))
            EXPECT_EQ(ranks.emplace(row->UserId, row->Rank).first->second, row->Rank) << row->UserId;
    }
    EXPECT_LT(ranks.at(second.Id()), ranks.at(first.Id()));
    EXPECT_GT(second.ThisWeek()->ActualTier, first.ThisWeek()->ActualTier);
}

// A higher number is a worse place, so the rank must grow while the player doesn't race. It is
// read before the skip because the login builds a new mirror.
TEST_F(Seasons, RivalsOvertakeAPlayerWhoRests) {
    Installation player = Newcomer();
    for (int race = 0; race < 4; ++race) player.Race(ArenaType::Arena1);
    const int32_t rank = player.ThisWeek()->Rank;
    Clock::Skip(3 * Day);
    player.LogIn();
    EXPECT_GT(player.ThisWeek()->Rank, rank);
}

TEST_F(Seasons, EveryMonthGivesAClanAResultAndAFullGroup) {
    Installation player = Veteran();
    const int64_t clanId = player.User().ClanId;
    std::set<ClanLeagueTier> tiers;
    for (int month = 0; month < 6; ++month) {
        // Must come before the skip, after which ThisMonth() names the new month.
        const std::string finished = ThisMonth();
        // Lands one minute past the end of the running month, however long that month is.
        Clock::Skip(ClanLeagueTierData::GetLeagueEndDate(Clock::UtcNow()) - Clock::UtcNow() + 1min);
        player.LogIn();
        const auto result = player.Me->ClanLeagueResults.Get(clanId, finished);
        ASSERT_TRUE(result);
        const auto entry = player.Me->GetClanLeagueSaveData(ThisMonth());
        EXPECT_EQ(entry->ActualTier, result->NewLeagueId);
        EXPECT_EQ(player.Me->GetMyClan()->ActualLeagueId, result->NewLeagueId);
        EXPECT_EQ(entry->Score, 0);
        // Both sides are booleans, so this checks both directions: with a PromotedUserCount of 5,
        // rank 5 must rise and rank 6 must not.
        EXPECT_EQ(result->NewLeagueId > result->OldLeagueId,
                  result->Rank <= result->GetOldLeagueTierData()->PromotedUserCount);
        tiers.insert(entry->ActualTier);

        // The finished group must still be complete, and the new one must be full from its first
        // minute.
        for (const std::string& seed : {finished, ThisMonth()}) {
            player.Do(user_getClanLeague, {clanId, seed});
            ExpectFullTable(player.Me->ClanLeagueClans.GetClans(seed), entry->GetLeagueTierData()->GroupMemberCount);
        }
        EXPECT_EQ(player.Me->GetClanLeagueSaveData(finished)->Rank, result->Rank);
    }
    // At least one month must have moved the clan, or the checks above would have seen a single
    // tier only.
    EXPECT_GT(tiers.size(), 1u);
    ExpectBalancesEqualLedger();
}

TEST_F(Seasons, RivalsJoinAnOpenClanAndScoreForIt) {
    Installation open = Veteran(), closed = Veteran();
    // One shared object: the loop closes it after the first founder has used it, so `open` founds
    // an open clan and `closed` a closed one.
    const auto design = ClanDesign();
    for (Installation* founder : {&open, &closed}) {
        // A veteran already belongs to a clan and leaves it before founding another.
        founder->Do(user_leaveClan, {founder->User().ClanId});
        founder->Do(user_createClan, {design});
        design->JoinType = ClanJoinType::closed;
    }
    // The open clan's founder logs in daily, while the other comes back once after the same five
    // days and must still be alone.
    for (int day = 0; day < 5; ++day) {
        Clock::Skip(Day);
        open.LogIn();
    }
    closed.LogIn();
    EXPECT_TRUE(open.Me->GetMyClan()->IsFullMember());
    EXPECT_EQ(open.Me->ClanMembers.Count(), ClanData::GetData()->MaxMemberCount);
    EXPECT_GT(open.Me->GetClanLeagueSaveData(ThisMonth())->Score, 0);
    EXPECT_EQ(closed.Me->GetMyClan()->MemberCount, 1);
}

TEST_F(Seasons, AClanPassesToAMemberAndEndsWithTheLast) {
    Installation founder = Newcomer(), heir = Newcomer(), third = Newcomer();
    Grant(founder, {.Currencies = {{Soft, 100'000}}});
    founder.Do(user_createClan, {ClanDesign()});
    const int64_t clanId = founder.User().ClanId;
    heir.Do(user_joinClan, {clanId});
    third.Do(user_joinClan, {clanId});

    founder.Do(user_leaveClan, {clanId});
    // Do throws for a refusal, so this also shows that the right to kick passed to the heir when
    // the founder left.
    heir.Do(user_kickClanMember, {clanId, third.Id()});
    EXPECT_EQ(heir.Me->ClanMembers.GetMembers(clanId).size(), 1u);
    // The kicked player's mirror changes only with an answer from the server, so any command will
    // do to learn of it.
    third.Do(user_getGlobalLeaderboard);
    EXPECT_EQ(third.User().ClanId, 0);

    heir.Do(user_leaveClan, {clanId});
    EXPECT_EQ(heir.Send(user_getClanFullInfo, {clanId}).error, ServerError::UserClanNotFound);
}

TEST_F(Seasons, TheMonthlyCardPaysThirtyDaysHoweverTheyAreCollected) {
    Installation player = Newcomer();
    const MonthlyCardData& card = *MonthlyCardData::GetData(1);
    player.Do(user_buyMonthlyCard, {card.Id, ReceiptFor(card.Price)});
    // Days skipped and days paid. The payments add up to 0 + 1 + 5 + 24 + 0 = 30: after six days
    // 24 are left, so a gap of 40 days pays 24, and the day after that pays nothing.
    for (const auto [daysLater, daysPaid] : {std::pair{0, 0}, {1, 1}, {5, 5}, {40, 24}, {1, 0}}) {
        Clock::Skip(daysLater * Day);
        player.LogIn();
        // Counted after the login, so the difference comes from reading the card's messages alone.
        const int32_t gems = player.Held(Hard);
        for (const auto& message : player.Me->Messages.Values())
            if (message->Title == card.Title) player.Do(user_readMessage, {message->Id});
        EXPECT_EQ(player.Held(Hard) - gems, daysPaid * card.DailyReward.GetCurrency(Hard)) << daysLater;
    }
}

TEST_F(Seasons, MidnightResetsDailyOffersOnly) {
    Installation player = Veteran();
    const Price& packPrice = IAPData::GetData(IAPType::Arena1)->Price;
    // Uses Send, because the second purchase is expected to be refused and Do would throw.
    const auto buyPack = [&] { return player.Send(user_buyIAP, {IAPType::Arena1, ReceiptFor(packPrice)}).error; };
    player.Do(user_buyIAP, {IAPType::BluePrintC, ""});
    EXPECT_EQ(buyPack(), ServerError::no_error);

    Clock::Skip(Day);
    player.Do(user_updateShopDealArena);
    EXPECT_EQ(player.Me->GetShopPurchase(IAPType::BluePrintC)->GetBuyCount(Clock::UtcNow()), 0);
    EXPECT_EQ(buyPack(), ServerError::ShopBuyFailed);
}

// The clock goes back 200 days and then forward 201, which ends one day after the start. Coins
// must have grown, and each week still listed as unrewarded must accept its claim.
TEST_F(Seasons, AClockThatIsSetBackLosesNothing) {
    Installation player = Veteran();
    const int32_t coins = player.Held(Soft);
    Clock::Skip(-200 * Day);
    player.LogIn();
    player.Race(ArenaType::Arena1);
    Clock::Skip(201 * Day);
    player.LogIn();
    player.Race(ArenaType::Arena1);
    EXPECT_GT(player.Held(Soft), coins);
    for (const auto& week : player.Me->LeagueMembers.GetNotRewardedLeagues(player.Id(), player.ThisWeek()->Seed))
        EXPECT_FALSE(player.Send(user_setLeagueRewardShowed, {week->Seed, week->Group, week->ActualTier}).HasError());
}

}  // namespace
}  // namespace vx::backend
