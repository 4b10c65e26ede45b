/*
 * Lets two players share one local server and checks that each sees what the other left there: a
 * recorded run, a changed name, a damaged recording. Install switches between them by pointing the
 * game at another data folder and relaunching it, so one of them runs at a time and Me() is the
 * one installed last. Whatever a test needs after a switch has to be kept in a local variable or
 * on the server.
 */
#include "backend/LocalServer.h"
#include "backend/storage/Database.h"
#include "data/DataBase.h"
#include "data/shared/RacePlaybackData.h"
#include "race/vehicles/OpponentController.h"
#include "race/vehicles/PlaybackVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "server/InstallationSecret.h"
#include "tests/modes/RaceTest.h"
#include "tests/support/wire/WireClient.h"

namespace vx::test {
namespace {

class TwoInstallations : public RaceTest {
protected:
    TwoInstallations() : RaceTest("new") {}

    // Takes the place of the base's SetUp without calling it, so the game is not in the menu yet
    // and Sent() counts nothing here. The server must be up and the client configured before the
    // first script line runs.
    void SetUp() override {
        DataBase::InitInstanceFromBundle();
        server.emplace(folders.Path());
        server->ConfigureClient();
        Play("run 0");
    }
    /// Gives the player's id.
    int64_t Install(const std::string& name) {
        // The folder is changed before the relaunch, so that the game starts from the other
        // player's files. A name used before leads back to the same folder and the same id.
        Files::SetDataFolder(folders / name);
        Play("relaunch");
        const int64_t id = server->MakeVeteran(GetInstallationSecret());
        Play("menu");
        return id;
    }
    // One search need not hand out the wanted run, so it is repeated up to 200 times. Each search
    // clears the last results, so the run returned is among those the next race will use. Null
    // means it never came up, and callers have to check for it.
    Ref<RaceInfoSaveData> SearchUntilFound(int64_t userId) {
        for (int searches = 0; searches < 200; ++searches) {
            FindOpponents();
            for (const auto& opponent : Me()->GetLastRaceInfos())
                if (opponent->UserId == userId) return opponent;
        }
        return nullptr;
    }
    // Stops at the first frame at or after the given race time, so two calls for the same moment
    // may differ by the travel of a frame. It waits for 120 seconds at most.
    Vec3 PlaceAfter(float raceSeconds, const Ref<VehicleLogic>& car) {
        game.Driver().RunUntil([&] { return GameLogicManager::Instance()->ElapsedIngameTime >= raceSeconds; }, 120);
        return car->Owner()->Position();
    }

    // Declared before the server, so it is destroyed after it: the database lies in this folder.
    TempDir folders;

private:
    // Optional because it can be built only in SetUp, once the DataBase is there.
    std::optional<backend::LocalServer> server;
};

TEST_F(TwoInstallations, OneRacesTheRunThatTheOtherRecorded) {
    // Must be later than the 60 seconds on the brake, or both places would be the starting line
    // and prove nothing.
    constexpr float Moment = 70;
    const int64_t first = Install("first");
    constexpr int Paint = 3;
    Run(ServerCmd::user_buyVehicleItem, {Me()->GetSelectedVehicle()->Type, VehicleItemType::Color, Paint});
    StartRacing();
    // A newcomer is matched with the slowest runs, so this one waits at the start long enough to be slower than any
    // baked run, within the tenth above the slowest that the likeliest win is looked for in.
    Play("key Down 60\nautopilot on");
    const Vec3 recorded = PlaceAfter(Moment, Vehicles().GetPlayerVehicle());
    // The race has to be over before the other installation takes the game's place.
    Play("wait UIIngameResults 180\nautopilot off");

    ASSERT_NE(Install("second"), first);
    const auto rival = SearchUntilFound(first);
    ASSERT_TRUE(rival);
    EXPECT_EQ(rival->GetVehicleSaveData()->GetItemId(VehicleItemType::Color), Paint);
    GameModeManager::StartZorvikGameMode(FirstArena(), false);
    Play("wait UIIngameHUD/goRaceStarted");
    const auto& opponents = Vehicles().GetOpponentControllers();
    // The opponent is found by its race info, so its position in the grid does not matter.
    const auto replay = std::ranges::find(opponents, rival, &OpponentController::GetRaceInfoSaveData);
    ASSERT_NE(replay, opponents.end());
    EXPECT_LT(glm::distance(PlaceAfter(Moment, (*replay)->GetVehicle()), recorded), 2);
}

/// The index of the row of `userId` in a list that is drawn in this order.
template <class Row>
size_t IndexOf(const std::vector<Ref<Row>>& rows, int64_t userId) {
    // A missing player gives the size of the list, so callers first assert that the index is below
    // it.
    const auto found = std::ranges::find(rows, userId, [](const Ref<Row>& row) { return row->UserId; });
    return static_cast<size_t>(found - rows.begin());
}

TEST_F(TwoInstallations, SeeEachOtherInTheLeagueOnTheBoardAndInTheClan) {
    const int64_t first = Install("first");
    const int64_t second = Install("second");
    ASSERT_NE(first, second);
    // The second player changes the name while the first is not running, so the first can only
    // learn it from the server.
    Run(ServerCmd::user_changeUserName, {std::string("NightHeron")});
    const int64_t clanId = Me()->UserSaveData->ClanId;

    ASSERT_EQ(Install("first"), first);
    // Without this, two players with no clan would pass the next check with 0 on both sides.
    ASSERT_NE(clanId, 0);
    EXPECT_EQ(Me()->UserSaveData->ClanId, clanId) << "both veterans join the same clan";
    Play("run 1\nclick UIMainMenu/uiMyLeagueInfo\nwait UILeagueMenu/myLeague/goMe");
    // The list is fetched here too, to learn which row of the screen should carry the name.
    const auto week = Me()->GetLeagueSaveData();
    const auto group = game.Await(Me()->GetLeagueLeaderboard(week->Seed));
    ASSERT_LT(IndexOf(group, second), group.size());
    Play(fmt::format("expect UILeagueMenu/myLeague/rowTemplate[{}]/uiPlayerInfo/txtName NightHeron",
                     IndexOf(group, second)));

    Play("click UILeagueMenu/btnTabs[2]\nwait UILeagueMenu/globalLeaderboard/goMe");
    const auto board = game.Await(Me()->GetGlobalLeaderboard());
    ASSERT_LT(IndexOf(board, second), board.size());
    Play(fmt::format("expect UILeagueMenu/globalLeaderboard/rowTemplate[{}]/uiPlayerInfo/txtName NightHeron",
                     IndexOf(board, second)));

    Play(
        "click UITopBar/goBack\nwait UIMainMenu\nclick UIMainMenu/btnClanYes\nwait UIClanMenu\n"
        "wait UIClanLeagueActivity/goMe\nclick UIClanLeagueActivity/closeButton\nclick UIClanMenu/btnTabs[1]\n"
        "wait UIClanMenu/members/goMe");
    const auto clan = Me()->GetMyClan();
    const auto members =
        Me()->GetClanMemberLeaderboard(clan->ClanId, clan->ActualLeagueId, LocalUserData::GetClanLeagueActualSeed());
    ASSERT_LT(IndexOf(members, second), members.size());
    Play(fmt::format("expect UIClanMenu/members/rowTemplate[{}]/uiPlayerInfo/txtName NightHeron",
                     IndexOf(members, second)));
}

/// A run that was sound when the search handed it out, and is damaged by the time the race starts.
TEST_F(TwoInstallations, ARunThatCannotBeReplayedIsDrivenByABot) {
    const int64_t first = Install("first");
    const VehicleType car = Me()->GetSelectedVehicle()->Type;
    // Cleared so that the race reported below is made up of this search's runs alone.
    Me()->LastRaceInfos.Clear();
    ASSERT_FALSE(Run(ServerCmd::user_getRaceInfos, {ArenaType::Arena1, ""})->HasError());
    ASSERT_FALSE(Run(ServerCmd::user_startGame, {ArenaType::Arena1, car, false})->HasError());
    // Slower than every baked run, so that it is the one nearest to a new player's pace.
    const HandedOutRace race = HandedOut(Me()->LastRaceInfos.Values(), ArenaType::Arena1);
    // The place is worked out from the same 103 seconds that are reported, so that the two agree.
    ASSERT_FALSE(Run(ServerCmd::user_endGame, RaceReport(ArenaType::Arena1, EarnedPlace(race, 103), car, race, {}, 103))
                     ->HasError());

    Install("second");
    const auto rival = SearchUntilFound(first);
    ASSERT_TRUE(rival);
    // The stored run is damaged once the search has handed it out: less than one whole position is left of it.
    backend::Database(folders / "server/game.db")
        .Execute("UPDATE recordings SET playback = ? WHERE path = ?",
                 {RacePlaybackData::ToJSON({.positionData = {1, 2, 3, 4}}), *rival->Data});
    GameModeManager::StartZorvikGameMode(FirstArena(), false);
    Play("wait UIIngameHUD/goRaceStarted");
    const auto& opponents = Vehicles().GetOpponentControllers();
    const auto standIn = std::ranges::find(opponents, rival, &OpponentController::GetRaceInfoSaveData);
    ASSERT_NE(standIn, opponents.end());
    // The rival still gets a car and keeps its race info, but its controller is not the one that
    // plays recordings back.
    EXPECT_FALSE(standIn->As<PlaybackVehicleController>());
}

}  // namespace
}  // namespace vx::test
