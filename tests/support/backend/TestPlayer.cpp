/*
 * Drives the client's own managers against a LocalServer that keeps its data in a temporary
 * folder. Run sends a command and waits through Await and RunUntil, which alternate between
 * settling the network and running one Frame. Commands that a helper depends on pass through
 * Succeeded, which turns an error answer into an exception.
 */
#include "tests/support/backend/TestPlayer.h"

#include "base/Http.h"
#include "base/Settings.h"
#include "data/DataBase.h"
#include "data/shared/IntList.h"
#include "server/InstallationSecret.h"
#include "tests/support/data/TestData.h"
#include "tests/support/server/ScriptedServer.h"

namespace vx::test {
namespace {

Ref<ServerResponse> Succeeded(Ref<ServerResponse> response) {
    if (response->HasError()) throw std::runtime_error(fmt::format("{} failed: {}", response->cmd, response->error));
    return response;
}

}  // namespace

// The order matters: a veteran profile is made before the first login, and the client info arrives
// before it too, since it sets the versions of the command client.
TestPlayer::TestPlayer(Profile profile) {
    if (!DataBase::Instance()) LoadDataBase();
    server = std::make_unique<backend::LocalServer>(folder.Path());
    server->ConfigureClient();
    if (profile == Profile::Veteran) server->MakeVeteran(GetInstallationSecret());
    ServerManager::Instance()->SetHost(server->Address());
    ServerManager::Instance()->ForgetAddress();
    FollowClientInfo();
    LogIn();
}

TestPlayer::~TestPlayer() {
    // Runs before the members are destroyed, so the user data goes while the server and its folder
    // still exist.
    UserManager::Destroy();
}

void TestPlayer::Settle() {
    constexpr int mostWaits = 60'000;
    // A reply that the server holds back would keep the network from settling, so one held reply
    // ends the wait as well. Otherwise it gives up after 60,000 waits of a millisecond, about a
    // minute.
    for (int waits = 0; !Http::Settle(std::chrono::milliseconds(1)) && server->HeldReplies() == 0; ++waits)
        if (waits == mostWaits) throw std::runtime_error("The server does not answer");
}

void TestPlayer::RunUntil(const std::function<bool()>& isDone) {
    constexpr int mostFrames = 10 * 60 * 60;
    for (int frames = 0; !isDone(); ++frames) {
        if (frames == mostFrames) throw std::runtime_error("What the test waits for never happens");
        // Settling comes first, so that no virtual time passes while an answer is still under way.
        Settle();
        Frame();
    }
}

Ref<ServerResponse> TestPlayer::Run(ServerCmd cmd, CmdParams arguments) {
    return Await(ServerManager::Instance()->RunCommand(cmd, std::move(arguments)));
}

void TestPlayer::LogIn() {
    UserManager::Instance()->Init();
    const auto response = Succeeded(Run(ServerCmd::user_login, {Settings::Get("ApplicationVersion"), 1, "", "GBR"}));
    ServerManager::Instance()->SetUserId(response->userID);
}

void TestPlayer::Grant(const Reward& reward) {
    server->Grant(Id(), reward);
    Refresh();
}

void TestPlayer::Refresh() {
    Succeeded(Run(ServerCmd::user_getMessageReward, {UIntList()}));
}

Ref<ServerResponse> TestPlayer::Race(ArenaType arena, int place, const ServerMissionSaveDataList& scores) {
    const auto me = UserManager::Me();
    const VehicleType car = me->GetSelectedVehicle()->Type;
    // Emptied before the search, so that HandedOut sees only the opponents of this one.
    me->LastRaceInfos.Clear();
    Succeeded(Run(ServerCmd::user_getRaceInfos, {arena, me->UserSaveData->Name}));
    Succeeded(Run(ServerCmd::user_startGame, {arena, car, false}));
    // Returned without Succeeded: an error in the final answer is for the caller to check.
    return Run(ServerCmd::user_endGame, RaceReport(arena, place, car, HandedOut(*me, arena), scores));
}

}  // namespace vx::test
