/// The server's files: what it refuses to open, and what survives its being killed or a full disk.
#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "backend/tls/Certificate.h"
#include "base/Text.h"
#include "core/plain/SeededRandom.h"
#include "server/protocol/Wire.h"
#include "tests/backend/ServerTest.h"
#include "tests/support/Shell.h"
#include "tests/support/Soak.h"

namespace vx::backend {
namespace {

using std::filesystem::perms;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Storage = ServerTest;

/// What SQLite makes of a new file: a header and no tables.
std::string EmptyDatabase(const Path& file) {
    // Opening alone writes nothing. Switching to write-ahead logging makes SQLite write the
    // header, which gives a valid database without a single table.
    sqlite3* sqlite = nullptr;
    sqlite3_open(file.c_str(), &sqlite);
    sqlite3_exec(sqlite, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_close(sqlite);
    return Files::ReadText(file);
}

// A file that can't be used must stop the start with an error that names it, and must stay byte
// for byte as it was, so that nothing of the player's progress is overwritten.
TEST_F(Storage, ADatabaseThatCannotBeUsedIsReportedAndLeftAlone) {
    server.reset();
    const std::string sound = Files::ReadText(DatabaseFile());
    // The temporary Database closes at the end of this statement, before the file is read again.
    Database(DatabaseFile()).Execute("PRAGMA user_version = 999");
    const std::string newer = Files::ReadText(DatabaseFile());
    // Spares the first 8192 bytes and keeps the length, so SQLite's header still looks right and
    // the damage shows only further in.
    const std::string overwritten = std::string(sound).replace(8192, 20'000, 20'000, 'x');
    const test::TempDir elsewhere;

    // An empty file and a database without tables count as damage here, because the note beside
    // the file tells that a world existed. The next test removes that note.
    for (const auto& [contents, complaint] : {std::pair{newer, "newer version"},
                                              {overwritten, "saved progress is damaged"},
                                              {sound.substr(0, sound.size() / 2), "saved progress is damaged"},
                                              {"Not a database at all", "saved progress is damaged"},
                                              {"", "saved progress is damaged"},
                                              {EmptyDatabase(elsewhere / "new.db"), "saved progress is damaged"}}) {
        Files::Write(DatabaseFile(), contents);
        EXPECT_THAT([&] { Restart(); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr(DatabaseFile().string()), HasSubstr(complaint))));
        // Compared inside EXPECT_TRUE so that a failure doesn't print two whole binary files.
        EXPECT_TRUE(Files::ReadText(DatabaseFile()) == contents);
    }
    // With the note still there, a missing file is an error and no new world takes its place.
    std::filesystem::remove(DatabaseFile());
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<FileError>(HasSubstr("saved progress is missing")));
    EXPECT_FALSE(std::filesystem::exists(DatabaseFile()));
}

TEST_F(Storage, AWorldFromBeforeItsNoteIsKeptAndAnEmptyFileWithoutOneIsNew) {
    const Installation player = Newcomer();
    server.reset();
    // Without the note, a database with content must be kept and given a note, while an empty file
    // is taken for a new world.
    std::filesystem::remove(Database::NoteOf(DatabaseFile()));
    Restart();
    test::WireClient wire = Connect();
    // The secret identifies the account, so the same user ID proves that the old world was opened.
    wire.Secret = player.Wire.Secret;
    EXPECT_EQ(wire.LogIn().userID, player.Id());
    EXPECT_TRUE(std::filesystem::exists(Database::NoteOf(DatabaseFile())));

    // As a first start on a full disk leaves it.
    server.reset();
    std::filesystem::remove(Database::NoteOf(DatabaseFile()));
    Files::Write(DatabaseFile(), "");
    EXPECT_NO_THROW(Restart());
}

TEST_F(Storage, AWeeksEntryFromAnEarlierFileIsFoundInItsGroup) {
    const Installation first = Veteran();
    const std::string seed = first.ThisWeek()->Seed;
    server.reset();
    {
        // Takes the entry back to the earlier form: no board, and the lower version number that
        // makes the next start bring the file up to date. The block closes this connection before
        // the server opens the file.
        Database db(DatabaseFile());
        db.Execute("UPDATE game_rows SET board = NULL WHERE kind = ?", {ToInt(DbTables::League)});
        db.Execute("PRAGMA user_version = 1");
    }
    Restart();
    Installation second = Veteran();
    // The second player's view must contain the first one's entry, which it can only do if the
    // restart filled in the board again.
    second.Do(ServerCmd::user_getLeague, {seed});
    EXPECT_EQ(second.Me->LeagueMembers.Get(first.Id(), seed)->Group, second.ThisWeek()->Group);
}

// The first attempt shares the folder, the second has a folder of its own but shares the port, so
// each conflict is tested by itself.
TEST_F(Storage, AFolderAndAPortServeOneServer) {
    EXPECT_THROW(LocalServer second(folder.Path()), FileError);
    const int port = text::Parse<int>(text::Split(server->Address(), ':').back()).value();
    EXPECT_THAT([&] { LocalServer second(folder / "other", port); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));
}

TEST_F(Storage, TheCertificateIsKeptUntilItNearsItsEnd) {
    const Path file = server->CertificateFile(), key = file.parent_path() / "key.pem";
    // Neither the group nor others may have any right to the private key.
    EXPECT_EQ(std::filesystem::status(key).permissions() & (perms::group_all | perms::others_all), perms::none);
    const std::string first = Files::ReadText(file);
    Restart();
    EXPECT_EQ(Files::ReadText(file), first);

    // Certificates hold their times in whole seconds.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // Still valid for a day, so it is replaced for nearing its end and not for having passed it.
    const Certificate ending = MakeSelfSignedCertificate({"localhost"}, now - 24h, now + 24h);
    // Both files are written, since a certificate has a readable expiry only together with its own
    // key.
    Files::Write(file, ending.CertificatePem);
    Files::Write(key, ending.PrivateKeyPem);
    Restart();
    EXPECT_NE(Files::ReadText(file), ending.CertificatePem);
    EXPECT_NO_THROW(Newcomer());
}

Path ServerProgram() {
    return Files::ExecutableFolder() / "vexmoor-server";
}

/// `vexmoor-server`, which is killed with this object if not before.
class ServerProcess {
public:
    /// It takes a limit on the size of its files for a full disk, which would end it unless it turned the limit's
    /// signal away by itself.
    explicit ServerProcess(const Path& dataFolder) {
        // The shell prints its process number and exec then turns it into the server under that
        // same number, so signals and limits reach the server itself. The next two lines of output
        // are the address and the certificate's path.
        output =
            popen(fmt::format("echo $$; exec '{}' --data-dir '{}' 2>&1", ServerProgram().string(), dataFolder.string())
                      .c_str(),
                  "r");
        process = text::Parse<int>(ReadLine()).value();
        Address = ReadLine();
        CertificateFile = ReadLine();
    }
    // pclose waits for the process to end, so the kill must come first. A repeated kill does no
    // harm, because the number isn't given to another process until pclose has collected this one.
    ~ServerProcess() {
        Kill();
        pclose(output);
    }
    void Kill() const { kill(process, SIGKILL); }

    /// As a full disk would, or makes room again.
    void LimitFileSize(std::optional<rlim_t> bytes) const {
        // Only the soft limit changes. The hard one stays, so a later call without a value can
        // raise the soft limit back up to it.
        rlimit limit{};
        prlimit(process, RLIMIT_FSIZE, nullptr, &limit);
        limit.rlim_cur = bytes.value_or(limit.rlim_max);
        prlimit(process, RLIMIT_FSIZE, &limit, nullptr);
    }

    /// What it said after its address, until it was killed.
    std::string KillAndListen() {
        // Reading stops at the end of the output, which comes only when the process is gone.
        Kill();
        std::string said;
        for (int byte = 0; (byte = std::fgetc(output)) != EOF;) said += static_cast<char>(byte);
        return said;
    }

    std::string Address;
    Path CertificateFile;

private:
    // Throws if the output ends before a line comes, as it does when the server exits during its
    // start.
    std::string ReadLine() {
        char line[4096];
        if (!std::fgets(line, sizeof line, output)) throw std::runtime_error("The server did not start");
        return std::string(text::Trim(line));
    }

    FILE* output;
    pid_t process;
};

/// Buys one coin after another, and keeps the request to which no answer came.
struct Buyer {
    // Each request is stored before it is sent, so the one that fails is still in `Unanswered`
    // when the loop ends. Only answered purchases raise `Coins`.
    void BuyUntilCutOff() {
        while (Player.Wire.TrySend(*(Unanswered = Player.Wire.Build(ServerCmd::user_convertGoldToCoin, {1})))) ++Coins;
    }

    // The kill may have come before or after the last purchase was stored: with 7 answered, the
    // balance is 7 or 8. Sending the very same request again must give 8 in both cases.
    void ExpectEachPurchaseOnce() {
        Player.LogIn();
        EXPECT_THAT(Player.Held(CurrencyType::Soft), testing::AnyOf(Coins, Coins + 1));
        // Nothing is open before the first kill.
        if (!Unanswered) return;
        Player.Wire.Send(*Unanswered);
        // The request went through the wire directly, past the mirror, so a login is needed to see
        // the new balance.
        Player.LogIn();
        EXPECT_EQ(Player.Held(CurrencyType::Soft), ++Coins);
    }

    Installation Player;
    int32_t Coins = 0;
    std::optional<ClientRequest> Unanswered;
};

// `scripts/soak server` runs this with many more kills.
TEST_F(Storage, AKillLosesNoAnsweredCommandAndDoublesNone) {
    const int kills = test::CountFromEnvironment("VEXMOOR_KILLS", 5);
    std::vector<Buyer> buyers;
    for (int i = 0; i < 4; ++i) {
        Buyer& buyer = buyers.emplace_back(Buyer{Newcomer()});
        Grant(buyer.Player, {.Currencies = {{CurrencyType::Hard, 100'000'000}}});
        buyer.Coins = buyer.Player.Held(CurrencyType::Soft);
    }
    // The folder must be free before the server process opens it.
    server.reset();

    // A fixed seed repeats the waiting times in every run, though not the exact command at which a
    // kill strikes.
    SeededRandom random(1);
    // Runs one round more than there are kills: with 5 kills, round 5 only checks what the last
    // kill left behind and then stops.
    for (int kill = 0; kill <= kills && !HasFailure(); ++kill) {
        const ServerProcess process(folder.Path());
        for (Buyer& buyer : buyers) {
            buyer.Player.Wire.Connect(process.Address, process.CertificateFile);
            buyer.ExpectEachPurchaseOnce();
        }
        if (kill == kills) break;
        // The threads are joined at the end of the round. They stop only when a request fails, so
        // the kill has to come before that.
        std::vector<std::jthread> load;
        // The references hold because the list of buyers no longer grows.
        for (Buyer& buyer : buyers) load.emplace_back([&buyer] { buyer.BuyUntilCutOff(); });
        std::this_thread::sleep_for(std::chrono::microseconds(random.Next(5'000, 150'000)));
        process.Kill();
    }
    ExpectBalancesEqualLedger();
}

TEST_F(Storage, AfterAQuietSecondALostOrDamagedLogCostsNothing) {
    // Not connected yet; they get their accounts from the server process below.
    std::vector<Installation> players(5);
    std::vector<int32_t> coins;
    server.reset();
    {
        const ServerProcess process(folder.Path());
        for (Installation& player : players) {
            player.Wire.Connect(process.Address, process.CertificateFile);
            player.LogIn();
            player.Do(ServerCmd::user_convertGoldToCoin, {1});
            coins.push_back(player.Held(CurrencyType::Soft));
        }
        // No commit comes to copy the log into the file, so the server must do it by itself.
        std::this_thread::sleep_for(2500ms);
    }

    // SQLite keeps its write-ahead log beside the database under this name.
    const Path log = DatabaseFile().string() + "-wal";
    // Taken after the kill, which gave the server no chance to tidy up by closing the database.
    const std::string file = Files::ReadText(DatabaseFile()), logged = Files::ReadText(log);
    // The log's header is its first 32 bytes, so the second case spoils the header alone and keeps
    // the length.
    for (const auto& [damage, name] : {std::pair{std::optional<std::string>(), "lost"},
                                       {std::string(logged).replace(0, 32, 32, 'x'), "garbled at its head"},
                                       {logged.substr(0, logged.size() / 2), "cut in half"}}) {
        // Each round starts from the saved file, so that a recovery in one round can't help the
        // next.
        server.reset();
        Files::Write(DatabaseFile(), file);
        if (damage)
            Files::Write(log, *damage);
        else
            std::filesystem::remove(log);
        Restart();
        for (size_t i = 0; i < players.size(); ++i) {
            players[i].Wire.Connect(server->Address(), server->CertificateFile());
            EXPECT_EQ(players[i].LogIn().userID, players[i].Id()) << "the log " << name;
            EXPECT_EQ(players[i].Held(CurrencyType::Soft), coins[i]) << "the log " << name;
        }
    }
}

TEST_F(Storage, AFullDiskIsNamedWhenItFailsACommandOrTheStart) {
    // EFBIG is the error that a write gets when it passes the file size limit.
    const std::string tooLarge = ": cannot write: " + std::generic_category().message(EFBIG);
    Installation player;
    server.reset();
    {
        ServerProcess process(folder.Path());
        player.Wire.Connect(process.Address, process.CertificateFile);
        player.LogIn();
        // From now on no file of the server can grow.
        process.LimitFileSize(0);
        // Posted raw to see the HTTP status, which must be 500 when the purchase can't be stored.
        EXPECT_EQ(
            player.Wire.Post(Wire::EncodeRequest(player.Wire.Build(ServerCmd::user_convertGoldToCoin, {1}))).Status,
            500);
        process.LimitFileSize(std::nullopt);
        // The same process must work again once there is room, without a restart.
        player.Do(ServerCmd::user_convertGoldToCoin, {1});
        EXPECT_THAT(process.KillAndListen(), HasSubstr(DatabaseFile().string() + tooLarge));
    }
    // The failed purchase must not have left a balance without its ledger entry, or the reverse.
    ExpectBalancesEqualLedger();

    // The timeout ends a server that starts in spite of the limit, so the test fails instead of
    // hanging. The exit status is printed to be matched along with the output.
    const auto start = [&](const Path& dataFolder, int blocks) {
        return test::Shell(fmt::format("ulimit -f {}; timeout 60 '{}' --data-dir '{}' 2>&1; echo status $?", blocks,
                                       ServerProgram().string(), dataFolder.string()));
    };
    EXPECT_THAT(start(folder.Path(), 0), AllOf(HasSubstr(tooLarge), HasSubstr("status 1")));
    // The second limit lets a new world's first writes through and stops it part of the way.
    for (int blocks : {0, 200}) {
        const test::TempDir empty;
        EXPECT_THAT(start(empty.Path(), blocks),
                    AllOf(HasSubstr((empty / "server/game.db").string() + tooLarge), HasSubstr("status 1")))
            << blocks << " blocks";
    }
}

}  // namespace
}  // namespace vx::backend
