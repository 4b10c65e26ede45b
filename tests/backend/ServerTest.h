/// A server in a temporary folder, and installations that mirror what it tells them.
#pragma once

#include <gtest/gtest.h>

#include "backend/LocalServer.h"
#include "backend/storage/Database.h"
#include "base/Clock.h"
#include "data/shared/ReceiptData.h"
#include "data/social/LeagueTierData.h"
#include "player/UserData.h"
#include "server/protocol/SimulatedServices.h"
#include "tests/support/TestSupport.h"
#include "tests/support/backend/TestPlayer.h"
#include "tests/support/data/TestData.h"
#include "tests/support/wire/WireClient.h"

namespace vx::backend {

using namespace std::chrono_literals;

// One player's device: a connection and the copy of the account that the answers build up. Tests
// read `Me`, so they check what the server told the player and not what it stores. `Me` is null
// until the first login.
struct Installation {
    // Hands a refusal back in the response, for tests that expect one.
    ServerResponse Send(ServerCmd cmd, const CmdParams& arguments = {}) { return Mirror(Wire.Send(cmd, arguments)); }
    /// Throws for a refusal.
    ServerResponse Do(ServerCmd cmd, const CmdParams& arguments = {}) { return Mirror(Wire.Do(cmd, arguments)); }
    ServerResponse LogIn() { return Mirror(Wire.LogIn()); }

    /// From the search to the end, in that place against the opponents found, or as near to it as they let it.
    ServerResponse Race(ArenaType arena, int place = 1, const ServerMissionSaveDataList& scores = {}) {
        // Refilled before each race, so a test can run many in a row without running out of
        // energy.
        Do(ServerCmd::user_vehicleEnergyRefillVideo, {Car});
        // Start runs while the arguments are evaluated, so the search and the start reach the
        // server before the end of the race does.
        return Do(ServerCmd::user_endGame, test::RaceReport(arena, place, Car, Start(arena), scores));
    }
    /// Searches and starts, as the game does before a race.
    test::HandedOutRace Start(ArenaType arena, bool isVideo = false) {
        // Leaves only the opponents of this search for HandedOut to find.
        Me->LastRaceInfos.Clear();
        Do(ServerCmd::user_getRaceInfos, {arena, ""});
        Do(ServerCmd::user_startGame, {arena, Car, isVideo});
        return test::HandedOut(*Me, arena);
    }

    int64_t Id() const { return Wire.UserId; }
    UserSaveData& User() const { return *Me->UserSaveData; }
    int32_t Held(CurrencyType type) const { return Me->GetCurrency(type)->Amount; }
    // Looks up the week of the test clock, so the same call gives another entry once a skip has
    // crossed into a new week.
    Ref<LeagueSaveData> ThisWeek() const {
        return Me->GetLeagueSaveData(LeagueTierData::GetActualSeed(Clock::UtcNow()));
    }

    // A refusal leaves the mirror as it was. A login starts an empty one, so rows that the server
    // no longer sends disappear; other answers are merged into what is there.
    ServerResponse Mirror(ServerResponse response) {
        if (response.HasError()) return response;
        if (IsLogin(response.cmd)) Me = MakeRef<UserData>();
        Me->UpdateChanges(response);
        return response;
    }

    /// Every account has it.
    static constexpr VehicleType Car = VehicleType::Car_001;
    test::WireClient Wire;
    Ref<UserData> Me;
};

inline ReceiptData ReceiptFor(const Price& price) {
    return {.platform = Platform::Android,
            .receipt = StoreReceipt::Issue(price.Product.Name),
            .productID = price.Product.Name};
}

// Each call makes a new object, so a test may change its design without touching another's.
inline Ref<ClanSaveData> ClanDesign(std::string name = "Test Pilots") {
    auto design = MakeRef<ClanSaveData>();
    design->Name = std::move(name);
    design->CountryCode = "DEU";
    design->JoinType = ClanJoinType::open;
    design->MinimumUserLeagueId = LeagueTier::Tier1;
    return design;
}

class ServerTest : public testing::Test {
protected:
    /// Without baked recordings, unless a test puts some into `folder` and restarts.
    ServerTest() {
        test::LoadDataBase();
        Files::SetContentFolder(folder.Path());
        Restart();
    }
    // The content folder is set for the whole process, so it must not keep pointing at this test's
    // folder.
    ~ServerTest() override { Files::SetContentFolder({}); }

    // A folder serves one server at a time, so the old one goes first. Installations must connect
    // again afterwards.
    void Restart() {
        server.reset();
        server.emplace(folder.Path());
    }

    test::WireClient Connect() {
        test::WireClient wire;
        wire.Connect(server->Address(), server->CertificateFile());
        return wire;
    }

    Installation Newcomer() {
        Installation player{Connect()};
        player.LogIn();
        return player;
    }

    Installation Veteran() {
        Installation player{Connect()};
        // Done under the client's secret before its first login, so that login already brings the
        // veteran's account.
        server->MakeVeteran(player.Wire.Secret);
        player.LogIn();
        return player;
    }

    // The server changes the account directly, without an answer to the player; the login brings
    // the change into the mirror.
    void Grant(Installation& player, const Reward& reward) {
        server->Grant(player.Id(), reward);
        player.LogIn();
    }

    Path DatabaseFile() const { return folder / "server/game.db"; }

    /// Whether `action` commits nothing. The database's own view would see the server's tending of its log too.
    bool LeavesNoTrace(const std::function<void()>& action) {
        const int64_t before = server->CommitCount();
        action();
        return server->CommitCount() == before;
    }

    // Adds up all ledger changes per account and currency and subtracts the stored balance:
    // changes of 100 and -30 with a balance of 70 give 0. A balance without ledger entries, or
    // entries without a balance, shows up as a difference too.
    void ExpectBalancesEqualLedger() {
        Database db(DatabaseFile());
        EXPECT_EQ(db.SelectNumber(R"(
            SELECT count(*) FROM (
                SELECT sum(change) AS difference FROM (
                    SELECT account, currency, change FROM ledger UNION ALL
                    SELECT owner, CAST(json ->> 'id' AS INTEGER), -(json ->> 'amount') FROM game_rows WHERE kind = ?)
                GROUP BY account, currency)
            WHERE difference <> 0)",
                                  {ToInt(DbTables::Currencies)}),
                  0);
    }

    // Declared before the server, so it is destroyed after it and the folder outlives the server
    // that uses it.
    test::TempDir folder;
    std::optional<LocalServer> server;
};

}  // namespace vx::backend
