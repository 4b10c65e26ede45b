/*
 * Covers the way into a race: the arena card's text, the arena menu's celebration, and the
 * opponent search up to the hand-over. The search tests open their panel directly, then leave it
 * at different moments and check whether a race began or opponents stayed in the account.
 */
#include "data/arenas/ArenaData.h"
#include "modes/GameModeManager.h"
#include "player/UserManager.h"
#include "screens/lobby/race/UIArenaCard.h"
#include "server/ServerManager.h"
#include "tests/support/game/TestGame.h"
#include "ui/UIController.h"

namespace vx {

namespace {

// Puts the search for the first arena in place of the main menu and waits until that is gone. A
// later wait for UIMainMenu therefore means that it has come back.
void OpenSearch(test::TestGame& game) {
    UIController::Instance()->HidePanel<UIMainMenu>();
    UIController::Instance()->ShowPanel<UISearchOpponentMenu>({ArenaData::GetData(ArenaType::Arena1), false});
    game.Play("wait-gone UIMainMenu");
}

TEST(ArenaCard, WritesTheTrackLengthInBothUnits) {
    // 2500 m are 1.55 miles, rounded to 1.6, and 800 m are 0.497, rounded to .5. A zero before the
    // point is left out.
    EXPECT_EQ(FormatTrackLength(2500), "2.5km / 1.6mi");
    EXPECT_EQ(FormatTrackLength(800), ".8km / .5mi");
}

TEST(ArenaMenu, CelebratesOnlyAnArenaAboveTheLastBest) {
    test::TestGame game;
    game.Play("menu");
    // The account's best arena is Arena6. None gives nothing to compare with, Arena9 lies above
    // it, and Arena5 alone lies below. In all three cases the stored value ends as Arena6.
    for (const auto& [lastBest, celebrates] :
         {std::pair{ArenaType::None, false}, {ArenaType::Arena9, false}, {ArenaType::Arena5, true}}) {
        SCOPED_TRACE(ToString(lastBest));
        LocalUserData::LastBestArena.Set(lastBest);
        game.Play("click UIMainMenu/btnRace\nwait UIArenaMenu\nrun 0.3");

        EXPECT_EQ(UIController::Instance()->IsInputEnabled(), !celebrates);
        EXPECT_EQ(LocalUserData::LastBestArena.Get(), ArenaType::Arena6);
        game.Play("key Escape");
    }
    // The last case is still celebrating with input switched off, so its Escape has not left the
    // menu.
    game.Play("wait UIArenaMenu/unlocked\nwait UIArenaMenu/btnStart\nrun 1.5");
    EXPECT_TRUE(UIController::Instance()->IsInputEnabled());
}

TEST(OpponentSearch, GoingBackAtAnyStageStartsNoRace) {
    test::TestGame game;
    game.Play("menu");
    for (const char* stage :
         {"wait UISearchOpponentMenu/searchPlayerCards[1]/goFound", "wait UISearchOpponentMenu/goPrizePool\nrun 1.8"}) {
        SCOPED_TRACE(stage);
        OpenSearch(game);
        game.Play(stage);
        // The seven seconds give a race that was not called off the time to begin.
        game.Play("click UISearchOpponentMenu/btnBack\nwait UIMainMenu/btnRace\nwait UITopBar/btnSC\nrun 7");
        EXPECT_FALSE(GameModeManager::IsIngame());
    }
}

TEST(OpponentSearch, ALateAnswerLeavesNoOpponentsBehind) {
    test::TestGame game;
    game.Play("menu\nserver delay 2s");
    OpenSearch(game);
    // Closed while the server still holds back its answer, so the opponents arrive for a search
    // that is over.
    UIController::Instance()->FindPanel<UISearchOpponentMenu>()->Close();
    game.Play("wait UIMainMenu/btnRace\nrun 10");

    EXPECT_FALSE(GameModeManager::IsIngame());
    EXPECT_EQ(UserManager::Me()->LastRaceInfos.Count(), 0);
}

TEST(OpponentSearch, TheBackKeyCannotStopTheHandOver) {
    test::TestGame game;
    game.Play("menu");
    OpenSearch(game);
    // The pool holds four entry prices, one for each racer. Once btnBack has gone, Escape may no
    // longer hold up the race.
    game.Play(R"(wait-gone UISearchOpponentMenu/btnBack
                 expect UISearchOpponentMenu/txtPrizePool )" +
              std::to_string(4 * ArenaData::GetData(ArenaType::Arena1)->GetEntryPriceAmount()));
    game.Play("key Escape\nwait UIIngameHUD");
}

TEST(OpponentSearch, KeepsThreeOpponentsWhoseLanesExist) {
    test::TestGame game;
    game.Play("menu");
    const auto me = UserManager::Me();
    for (int search = 0; search < 2; ++search)
        game.Await(ServerManager::Instance()->RunCommand(ServerCmd::user_getRaceInfos, {ArenaType::Arena1, "Fox"}));
    const auto offered = me->GetLastRaceInfos();
    // Two searches of three opponents each.
    ASSERT_EQ(offered.size(), 6u);
    offered[0]->LaneIndex = -1;
    offered[2]->LaneIndex = 4;

    me->DropUnusableOpponents(*ArenaData::GetData(ArenaType::Arena1));

    // Lanes -1 and 4 do not exist, which leaves 1, 3, 4 and 5. The last is one too many and goes
    // as well.
    EXPECT_EQ(me->GetLastRaceInfos(), (std::vector{offered[1], offered[3], offered[4]}));
}

}  // namespace

}  // namespace vx
