/// The server's files: what it refuses to open, and what survives its being killed.
#include <csignal>
#include <thread>

#include "backend/tls/Certificate.h"
#include "base/Text.h"
#include "core/plain/SeededRandom.h"
#include "tests/backend/ServerTest.h"
#include "tests/support/Soak.h"

namespace vx::backend {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Storage = ServerTest;

TEST_F(Storage, ADatabaseThatCannotBeUsedIsReportedAndLeftAlone) {
    server.reset();
    const std::string sound = Files::ReadText(DatabaseFile());
    Database(DatabaseFile()).Execute("PRAGMA user_version = 999");
    const std::string newer = Files::ReadText(DatabaseFile());
    const std::string overwritten = std::string(sound).replace(8192, 20'000, 20'000, 'x');

    for (const auto& [contents, complaint] : {std::pair{newer, "newer version"},
                                              {overwritten, "saved progress"},
                                              {sound.substr(0, sound.size() / 2), "saved progress"},
                                              {"Not a database at all", "saved progress"}}) {
        Files::Write(DatabaseFile(), contents);
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<FileError>(HasSubstr(complaint)));
        EXPECT_TRUE(Files::ReadText(DatabaseFile()) == contents);
    }
}

TEST_F(Storage, AWeeksEntryFromAnEarlierFileIsFoundInItsGroup) {
    const Installation first = Veteran();
    const std::string seed = first.ThisWeek()->Seed;
    server.reset();
    {
        Database db(DatabaseFile());
        db.Execute("UPDATE game_rows SET board = NULL WHERE kind = ?", {ToInt(DbTables::League)});
        db.Execute("PRAGMA user_version = 1");
    }
    Restart();
    Installation second = Veteran();
    second.Do(ServerCmd::user_getLeague, {seed});
    EXPECT_EQ(second.Me->LeagueMembers.Get(first.Id(), seed)->Group, second.ThisWeek()->Group);
}

TEST_F(Storage, AFolderAndAPortServeOneServer) {
    EXPECT_THROW(LocalServer second(folder.Path()), FileError);
    const int port = text::Parse<int>(text::Split(server->Address(), ':').back()).value();
    EXPECT_THAT([&] { LocalServer second(folder / "other", port); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));
}

TEST_F(Storage, TheCertificateIsKeptUntilItNearsItsEnd) {
    const Path file = server->CertificateFile(), key = file.parent_path() / "key.pem";
    EXPECT_EQ(std::filesystem::status(key).permissions() & (perms::group_all | perms::others_all), perms::none);
    const std::string first = Files::ReadText(file);
    Restart();
    EXPECT_EQ(Files::ReadText(file), first);

    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const Certificate ending = MakeSelfSignedCertificate({"localhost"}, now - 24h, now + 24h);
    Files::Write(file, ending.CertificatePem);
    Files::Write(key, ending.PrivateKeyPem);
    Restart();
    EXPECT_NE(Files::ReadText(file), ending.CertificatePem);
    EXPECT_NO_THROW(Newcomer());
}

/// `vexmoor-server`, which is killed with this object if not before.
class ServerProcess {
public:
    explicit ServerProcess(const Path& dataFolder) {
        const Path program = Files::ExecutableFolder() / "vexmoor-server";
        output = popen(fmt::format("echo $$; exec '{}' --data-dir '{}'", program.string(), dataFolder.string()).c_str(),
                       "r");
        process = text::Parse<int>(ReadLine()).value();
        Address = ReadLine();
        CertificateFile = ReadLine();
    }
    ~ServerProcess() {
        Kill();
        pclose(output);
    }
    void Kill() const { kill(process, SIGKILL); }

    std::string Address;
    Path CertificateFile;

private:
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
    void BuyUntilCutOff() {
        while (Player.Wire.TrySend(*(Unanswered = Player.Wire.Build(ServerCmd::user_convertGoldToCoin, {1})))) ++Coins;
    }

    void ExpectEachPurchaseOnce() {
        Player.LogIn();
        EXPECT_THAT(Player.Held(CurrencyType::Soft), testing::AnyOf(Coins, Coins + 1));
        if (!Unanswered) return;
        Player.Wire.Send(*Unanswered);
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
    server.reset();

    SeededRandom random(1);
    for (int kill = 0; kill <= kills && !HasFailure(); ++kill) {
        const ServerProcess process(folder.Path());
        for (Buyer& buyer : buyers) {
            buyer.Player.Wire.Connect(process.Address, process.CertificateFile);
            buyer.ExpectEachPurchaseOnce();
        }
        if (kill == kills) break;
        std::vector<std::jthread> load;
        for (Buyer& buyer : buyers) load.emplace_back([&buyer] { buyer.BuyUntilCutOff(); });
        std::this_thread::sleep_for(std::chrono::microseconds(random.Next(5'000, 150'000)));
        process.Kill();
    }
    ExpectBalancesEqualLedger();
}

}  // namespace
}  // namespace vx::backend
