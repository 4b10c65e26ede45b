/*
 * Plays the clan screens of a complete test game and checks what a player would see. Scripts
 * click, type and wait on widgets named by path, while direct calls change save data or run server
 * commands in between. Both work on one running game, so a step that starts something has to be
 * waited for before the next relies on it.
 */
#include "data/social/ClanData.h"
#include "data/social/LeagueTierData.h"
#include "data/texts/LocalizationData.h"
#include "engine/gui/widgets/Text.h"
#include "player/UserManager.h"
#include "screens/social/clans/ClanActions.h"
#include "screens/social/clans/UIClanLeague.h"
#include "server/ServerManager.h"
#include "tests/support/game/TestGame.h"
#include "tools/drive/script/Targets.h"
#include "ui/UIController.h"

namespace vx {
namespace {

class Clans : public testing::Test {
protected:
    void SetUp() override { game.Play("menu"); }

    static bool IsShown(const std::string& target) { return static_cast<bool>(drive::FindTarget(target)); }
    // Probes target[0], target[1] and so on and stops at the first index without a widget, so the
    // indexes must run without a gap. With three rows it finds 0, 1 and 2, misses 3 and returns 3.
    static int Count(const std::string& target) {
        int count = 0;
        while (IsShown(fmt::format("{}[{}]", target, count))) ++count;
        return count;
    }
    void LeaveClan() {
        const int64_t clanId = UserManager::Me()->UserSaveData->ClanId;
        game.Await(ServerManager::Instance()->RunCommand(ServerCmd::user_leaveClan, {clanId}));
    }

    test::TestGame game;
};

TEST_F(Clans, JoiningIsRefusedWithItsReasonOrLeadsToTheNewHome) {
    const auto me = UserManager::Me();
    const int64_t clanId = me->UserSaveData->ClanId;
    LeaveClan();
    game.Play("click UIMainMenu/btnClanNo\nclick UIClanCreateOrJoinPopup/rowTemplate\nwait UIClanInfoPopup/btnJoin");
    game.Await(FetchAndShowClan(clanId));

    const auto clan = me->GetClan(clanId);
    const auto expectRefusal = [&](const std::string& text) {
        game.Play("click UIClanInfoPopup/btnJoin\nexpect UIGeneralInfoPopup/txtContent " + text +
                  "\nclick UIGeneralInfoPopup/btnClose\nwait-gone UIGeneralInfoPopup");
    };
    // A copy by value, while clan still points to the object that the popup judges. The changes
    // below pile up without a reset, so each text also shows which reason comes first: a full clan
    // before an invite-only one, and that before too low a league.
    const ClanSaveData joinable = *clan;
    clan->MinimumUserLeagueId = LeagueTier::Tier20;
    expectRefusal("You need to reach a higher league to join this clan.");
    clan->JoinType = ClanJoinType::inviteOnly;
    expectRefusal("This clan is not open to new members.");
    clan->MemberCount = ClanData::GetData()->MaxMemberCount;
    expectRefusal("This clan is full.");

    *clan = joinable;
    game.Play("click UIClanInfoPopup/btnJoin\nwait UIClanMenu/league/goMe");
    EXPECT_EQ(me->UserSaveData->ClanId, clanId);
    EXPECT_FALSE(IsShown("UIClanCreateOrJoinPopup"));
    EXPECT_FALSE(IsShown("UIClanMenu/btnEdit"));
}

TEST_F(Clans, AClanThatCannotBeFetchedOpensNoPopup) {
    game.Await(FetchAndShowClan(987654321));
    EXPECT_FALSE(UIController::Instance()->FindPanel<UIClanInfoPopup>());
}

TEST_F(Clans, EscapeDiscardsTypingAndTheEntryWorksAgain) {
    LeaveClan();
    // Escape takes the typed text back, so the counter returns to 0. The second text counts as 4
    // in UTF-16 units: one for each of the two letters and two for the flag.
    game.Play(R"(click UIMainMenu/btnClanNo
        click UIClanCreateOrJoinPopup/btnTabs[1]
        click UIClanCreateOrJoinPopup/entDescription
        type Gone
        key Escape
        expect UIClanCreateOrJoinPopup/txtDescriptionCounter 0/80
        click UIClanCreateOrJoinPopup/entDescription
        type Да🏁
        key Return
        expect UIClanCreateOrJoinPopup/txtDescriptionCounter 4/80)");
}

TEST_F(Clans, OnlyTheShownGroupCountsTowardsPromotion) {
    game.Play("show UIClanMenu");
    const auto me = UserManager::Me();
    const auto table = drive::FindTarget("UIClanMenu/league")->GetComponent<UIClanLeague>();
    const auto mine = me->GetClanLeagueSaveData();
    // Ten to a group, of whom three go up and two down, once five take part.
    constexpr auto Tier = ClanLeagueTier::ClanTier2;
    int group = 1000;
    for (const auto& [clans, promoted, demoted] : {std::tuple{10, 3, 2}, {6, 3, 0}, {4, 0, 0}}) {
        // A new number each round gives ids that do not meet: 100101 to 100110, then 100201 to
        // 100206. The test leaves the earlier entries in place, so a count that mixed the groups
        // would come out too high.
        ++group;
        for (int rank = 1; rank <= clans; ++rank) {
            const auto entry = me->GetClanLeagueSaveData(group * 100 + rank, mine->Seed);
            entry->Inited = true;
            entry->ActualTier = Tier;
            entry->Group = group;
            entry->Rank = rank;
            table->Set(entry);
        }
        game.Await(table->Refresh());
        game.Play("run 1");
        EXPECT_EQ(Count("UIClanMenu/league/rowTemplate"), clans);
        EXPECT_EQ(Count("UIClanMenu/league/goPromote"), promoted) << clans;
        // Six clans give no demotion: the two places that go down are the last of a full ten, 9
        // and 10, and rank 6 stands above them.
        EXPECT_EQ(Count("UIClanMenu/league/goDemote"), demoted) << clans;
        EXPECT_EQ(IsShown("UIClanMenu/goDemoteDivider"), demoted > 0) << clans;
    }
}

// Its own letters, not only the style's, so that whatever style the table's timer takes it reads in capitals.
TEST_F(Clans, TheLeagueTableWritesTheTimeLeftInCapitals) {
    game.Play("show UIClanLeagueActivity");
    const auto table = drive::FindTarget("UIClanLeagueActivity/league")->GetComponent<UIClanLeague>();
    const auto timer = drive::FindTarget("UIClanLeagueActivity/txtLeagueTimer")->GetComponent<Text>();
    // The season ends with the month.
    const DateTime now(2026, 12, 27, 12, 1);
    for (const auto& [language, written] :
         {std::pair{LanguageType::RU, "Осталось 4Д 11Ч 59М "}, {LanguageType::EN, "Ends in 4D 11H 59M "}}) {
        LocalizationData::ChangeLocalization(language);
        // The time is handed in, so the result does not hang on the clock. From 27 December 12:01
        // to the month's end are 4 days, 11 hours and 59 minutes.
        table->UpdateSeconds(now);
        EXPECT_EQ(timer->GetText(), written);
    }
}

TEST_F(Clans, AMedalNamesItsOwnTier) {
    game.Play("show UIClanMedalInfoPopup\nexpect UIClanMedalInfoPopup/txtDivision Syndicate I");
}

TEST_F(Clans, ActivityIsShownOnceEvenIfClosedEarly) {
    // The activity follows the logo animation, so the second visit lets the animation come and go
    // before the panel is looked for.
    game.Play(R"(click UIMainMenu/btnClanYes
        wait-gone UIMainMenu/btnClanYes
        wait-gone UIClanEnterLogoAnimPopup
        wait UIClanLeagueActivity
        key Escape
        wait-gone UIClanLeagueActivity
        click UITopBar/goBack
        click UIMainMenu/btnClanYes
        wait UIClanEnterLogoAnimPopup
        wait-gone UIClanEnterLogoAnimPopup)");
    EXPECT_FALSE(UIController::Instance()->FindPanel<UIClanLeagueActivity>());
}

TEST_F(Clans, TheSeasonsEndIsShownOnce) {
    // No month is longer than 31 days, so this passes a season's end from whatever date the game
    // starts.
    game.Play("skip 31d");
    game.Await(ServerManager::Instance()->RunCommand(ServerCmd::user_insertClanLeagueData,
                                                     {UserManager::Me()->UserSaveData->ClanId}));
    // The show needs the clicks of the script below, so its task is kept here and awaited after
    // them.
    const auto first = UserManager::Me()->CheckNotRewardedClanLeagues();
    game.Play(R"(click UIClanLeagueLastSeasonResult/btnBadgeClose
        wait UIClanLeagueLastSeasonResult/goMe
        click UIClanLeagueLastSeasonResult/closeButton)");
    game.Await(first);
    UserManager::Me()->CheckNotRewardedClanLeagues();
    EXPECT_FALSE(UIController::Instance()->FindPanel<UIClanLeagueLastSeasonResult>());
}

}  // namespace
}  // namespace vx
