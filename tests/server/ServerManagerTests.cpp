/*
 * Checks how the client sends commands to a scripted server and reacts to its answers, and how the
 * installation secret is kept. Replies are queued before a command is run; a send that finds the
 * queue empty gets the server's ordinary answer. The fixture notes each callback of the client in
 * one list, so a test can compare the whole order of events, and the server's record shows what
 * was sent and how often. The secret's tests work in a folder of their own.
 */
#include <thread>

#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Preferences.h"
#include "core/plain/CompressionUtils.h"
#include "core/plain/SecuredPlayerPrefs.h"
#include "server/ClientInfoManager.h"
#include "server/InstallationSecret.h"
#include "server/ServerManager.h"
#include "server/protocol/Wire.h"
#include "tests/support/TestSupport.h"
#include "tests/support/server/ScriptedServer.h"

namespace vx {
namespace {

using test::Await;
using test::Reply;
using testing::ElementsAre;

constexpr ServerCmd Cmd = ServerCmd::user_collectChest;

std::string Zipped(std::string_view json) {
    return std::string(AsText(CompressionUtils::Zip(json)));
}

class CommandClient : public testing::Test {
protected:
    void SetUp() override {
        test::FollowClientInfo();
        client.OnCommandStarted.Add([this] { events.emplace_back("started"); });
        client.OnSlowConnection.Add([this] { events.emplace_back("slow"); });
        client.OnCommandEnded.Add([this] { events.emplace_back("ended"); });
        client.OnDatabaseChanged.AddListener([this] { return Note("changed"); });
        client.OnServerUpdated.AddListener([this] { return Note("updated"); });
        client.OnServerError.AddListener(
            [this](ServerError error, const std::string& message) { return Note(ToString(error) + message); });
    }

    // Serves the listeners that must return a task. The empty task gives the client nothing to
    // wait for, so the order of the list is the order of the calls.
    Task<> Note(std::string event) {
        events.push_back(std::move(event));
        return {};
    }

    // Clears the list first, so that each command is judged by its own events. It returns the
    // running task, which lets a test act while the command is under way; Run waits for the end
    // instead.
    Task<Ref<ServerResponse>> Start() {
        events.clear();
        return client.RunCommand(EndPointName::User, Cmd, [this] { events.emplace_back("success"); }, {1});
    }
    ServerError Run() { return Await(Start())->error; }

    /// Runs frames that take no time on the clock.
    void WaitForCommands(size_t count) {
        // The clock stands still here, so the client's time-out does not come nearer, while the
        // short sleep gives the request real time to arrive. The loop ends only when the count is
        // reached.
        while (server.Commands().size() < count) {
            Clock::BeginFrame(0);
            Scheduler::RunFrame();
            std::this_thread::sleep_for(1ms);
        }
    }

    test::ScriptedServer server;
    ServerManager& client = *ServerManager::Instance();
    std::vector<std::string> events;
    test::LogCapture log;
};

TEST_F(CommandClient, SendsTheRecordedRequest) {
    client.SetUserId(42);
    client.SetTimeZone(3);
    client.SetClientVersion("Android_1.2.3");
    Await(client.RunCommand(ServerCmd::user_changeUserName, {7, "a&b=c \u00e9", true}));

    const test::ReceivedCommand sent = server.Commands().at(0);
    // The request id is the sending time in ticks and differs from run to run, so it is taken from
    // the request and put into the expected body.
    const std::string requestId = sent.Request().requestID;
    EXPECT_LT(DateTime(std::stoll(requestId)) - test::TestDate, TimeSpan(1s));
    // The & and = inside the name would clash with the form's own signs and travel as runs of |!
    // and |G. The number 7 is sent as the text 7 and true as 1, and the whole body is then
    // percent-encoded.
    EXPECT_EQ(sent.Body,
              "data%3D%7B%22cmd%22%3A135%2C%22userID%22%3A42%2C%22clientVersion%22%3A%22Android_1.2.3%22%2C"
              "%22checkSum%22%3A-1025150067%2C%22timeZone%22%3A3%2C%22requestID%22%3A%22" +
                  requestId +
                  "%22%2C%22param%22%3A%7B%22k%22%3A%5B%22p1%22%2C%22p2%22%2C%22p3%22%5D%2C%22v%22%3A%5B%227%22%2C"
                  "%22a%7C!%7C!%7C!%7C!%7C!%7C!%7Cb%7CG%7CG%7CG%7CG%7CG%7CG%7Cc+%C3%A9%22%2C%221%22%5D%7D%7D");
    EXPECT_EQ(sent.Path, "/User");
    EXPECT_EQ(sent.Headers.at("Host"), "127.0.0.1");
    EXPECT_EQ(sent.Headers.at("ServerVersion"), "7");
    EXPECT_EQ(Wire::DecodeAuthorization(sent.Headers.at("Authorization")), GetInstallationSecret());
}

TEST_F(CommandClient, HandsASuccessToTheListenersInOrderAndTakesTheServersTime) {
    server.Queue(ServerResponse{.ServerTime = (test::TestDate + 1h).Ticks()});
    EXPECT_EQ(Run(), ServerError::no_error);
    EXPECT_THAT(events, ElementsAre("started", "ended", "changed", "updated", "success"));

    // An error skips the listeners for changes and for success. Its server time of a single tick
    // must not be taken over either, which the check of the one-hour lead below would reveal.
    server.Queue(ServerResponse{.error = ServerError::NotEnoughMoney, .ServerTime = 1, .msg = "!"});
    EXPECT_EQ(Run(), ServerError::NotEnoughMoney);
    EXPECT_THAT(events, ElementsAre("started", "ended", "NotEnoughMoney!"));

    Run();
    EXPECT_NEAR((client.GetServerTime() - Clock::UtcNow()).TotalSeconds(), 3600, 1);
}

TEST_F(CommandClient, SendsTheSameRequestAgainAfterATimeOut) {
    server.Queue(Reply{.IsWithheld = true});
    server.Queue(Reply{.Status = 404});
    const auto command = Start();
    // The frames below must count from a request that has arrived, or the time-out would be
    // measured from an unknown point.
    WaitForCommands(1);
    // At sixty frames a second this is nine seconds: long enough to be called slow, but without a
    // probe of the connection. The 65 frames that follow make 605 and so pass the tenth second.
    test::RunTaskFrames(9 * 60);
    EXPECT_THAT(events, ElementsAre("started", "slow"));
    EXPECT_EQ(server.Probes(), 0);
    test::RunTaskFrames(65);

    EXPECT_FALSE(Await(command)->HasError());
    EXPECT_THAT(events, ElementsAre("started", "slow", "ended", "changed", "updated", "success"));
    const auto sent = server.Commands();
    ASSERT_EQ(sent.size(), 3U);
    // Equal bodies mean an equal request id too, so a repeat can be recognised as the same
    // command.
    EXPECT_EQ(sent[1].Body, sent[0].Body);
    EXPECT_EQ(sent[2].Body, sent[0].Body);
}

TEST_F(CommandClient, ReloadsTheVersionsAndRebuildsTheRequestWhenTheServerAsks) {
    server.SetClientInfo(test::ClientInfoFor("8"));
    // Each of these statuses makes the client load the versions again, and the next request
    // carries the new version and a new id. After the third refusal it gives up without another
    // load, hence two downloads on top of the first.
    for (const int status : {503, 555, 555}) server.Queue(Reply{.Status = status});
    EXPECT_EQ(Run(), ServerError::InvalidServerVersion);

    const auto sent = server.Commands();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].Headers.at("ServerVersion"), "7");
    EXPECT_EQ(sent[1].Headers.at("ServerVersion"), "8");
    EXPECT_NE(sent[1].Request().requestID, sent[0].Request().requestID);
    EXPECT_EQ(server.InfoDownloads(), 1 + 2);
    EXPECT_EQ(server.Probes(), 0);
}

TEST_F(CommandClient, DoesNotSendAgainWhileOffline) {
    // With a failing probe the client takes itself to be offline, so the 404 is not followed by a
    // second send.
    server.SetProbeStatus(500);
    server.Queue(Reply{.Status = 404});
    EXPECT_EQ(Run(), ServerError::NoIternetConnectionAndRestart);
    EXPECT_EQ(server.Commands().size(), 1U);
}

TEST_F(CommandClient, ABrokenBodyEndsTheCommandWithAnError) {
    const std::string good = Wire::EncodeResponse({.cmd = Cmd, .userID = 42});
    // The good body loses 9 bytes, which is the 8-byte GZip trailer and one byte of the data. The
    // huge one is small on the wire but holds over 8 million letters once inflated. The deep
    // nesting would exhaust the stack of a parser that recurses without a limit. The last one is
    // well formed and fails only by its command.
    const std::pair<const char*, std::string> bodies[] = {
        {"empty", ""},
        {"not GZip", R"({"cmd":113})"},
        {"cut short", good.substr(0, good.size() - 9)},
        {"huge when inflated", Zipped(R"({"cmd":113,"msg":")" + std::string(8 << 20, 'x') + R"("})")},
        {"not JSON", Zipped("<html>")},
        {"nested without end", Zipped(std::string(100'000, '['))},
        {"of the wrong types", Zipped(R"({"cmd":113,"DatabaseChanges":{"Changes":{"k":[1],"v":[7]}}})")},
        {"for another command", Wire::EncodeResponse({.cmd = ServerCmd::user_loginBySocialUserId, .userID = 42})},
    };
    for (const auto& [fault, body] : bodies) {
        // The client sends up to three times, so the fault is queued for each send; with fewer
        // copies a repeat would get the ordinary answer and succeed.
        for (int send = 0; send < 3; ++send) server.Queue(Reply{.Body = body});
        Run();
        // Whether the connection is called slow depends on how long the sends take, so this event
        // is left out of the comparison.
        std::erase(events, "slow");
        EXPECT_THAT(events, ElementsAre("started", "ended", "Timeout")) << fault;
    }
}

TEST_F(CommandClient, AnUnusableAddressEndsTheCommandWithAnError) {
    // The first address has no host. The second drops the five letters of https and puts http in
    // their place, so it names the running server without encryption.
    for (const std::string& host : {std::string("https://"), "http" + server.Address().substr(5)}) {
        client.SetHost(host);
        Run();
        EXPECT_THAT(events, ElementsAre("started", "ended", "Timeout")) << host;
    }
    EXPECT_THAT(server.Commands(), ElementsAre());
    client.SetHost(server.Address());
    EXPECT_EQ(Run(), ServerError::no_error);
}

TEST_F(CommandClient, DeliversNothingToAServerWithABadCertificate) {
    using enum test::CertificateFault;
    for (const auto fault : {Untrusted, Expired, WrongName}) {
        // A new capture for each round, so that a reason logged for an earlier fault cannot
        // satisfy the check.
        const test::LogCapture reasons;
        const test::ScriptedServer impostor(fault);
        EXPECT_NE(Run(), ServerError::no_error);
        EXPECT_THAT(impostor.Commands(), ElementsAre());
        EXPECT_THAT(reasons.Text(), testing::HasSubstr("user_collectChest - CertificateRejected"));
    }
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr(GetInstallationSecret())));
}

TEST_F(CommandClient, AnAnswerStillCountsWhileTheVersionsAreReloaded) {
    server.SetClientInfo("Bad gateway");
    const auto reload = ClientInfoManager::Instance()->UpdateInfo(false);
    Run();
    // The reload is still trying when the command has ended, which proves that the answer was
    // applied in the meantime.
    EXPECT_FALSE(reload.IsCompleted());
    EXPECT_THAT(events, testing::Contains("changed"));
}

TEST_F(CommandClient, AppliesNothingOnceAnUpdateIsForced) {
    // The status 555 leads to a reload, and the file it finds has no version for this client. The
    // command then ends without calling even the error listeners.
    server.SetClientInfo(ClientInfo().GetRawData());
    server.Queue(Reply{.Status = 555});
    EXPECT_EQ(Run(), ServerError::NeedForceUpdate);
    EXPECT_THAT(events, ElementsAre("started", "ended"));
}

TEST_F(CommandClient, SurvivesARestartInsideTheErrorReaction) {
    client.OnServerError.AddListener([this] {
        // This removes the listener that is just running. The event has to keep the function alive
        // until it returns, because the next line still uses the captured this.
        client.OnServerError.RemoveAllListeners();
        client.ForgetAddress();
        return Task<>();
    });
    server.Queue(ServerResponse{.error = ServerError::LoginFailed});
    EXPECT_EQ(Run(), ServerError::LoginFailed);
    EXPECT_EQ(Run(), ServerError::no_error);
}

TEST(InstallationSecret, IsKeptEncipheredTwiceAndDamagedCopiesAreSetAside) {
    const test::TempDir folder;
    Files::SetDataFolder(folder.Path());
    EXPECT_THAT(KeepInstallationSecret(std::nullopt), testing::IsEmpty()) << "a first start has nothing to tell";
    const std::string secret = GetInstallationSecret();
    EXPECT_THAT(Preferences::GetString("isec"), testing::Not(testing::HasSubstr(secret)));
    EXPECT_THAT(Files::ReadText(InstallationSecretFile()), testing::Not(testing::HasSubstr(secret)));

    // Both copies are spoilt, so nothing is left to recover the secret from and a new one is made.
    // The returned paths name what was set aside, the file's copy first.
    Preferences::SetString("isec", "damaged");
    Files::Write(InstallationSecretFile(), "also damaged");
    const std::vector<Path> kept = KeepInstallationSecret(std::nullopt);
    EXPECT_NE(GetInstallationSecret(), secret);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(Files::ReadText(kept[0]), "also damaged");
    EXPECT_THAT(Files::ReadText(kept[1]), testing::HasSubstr("\"damaged\""));
    EXPECT_THAT(KeepInstallationSecret(std::nullopt), testing::IsEmpty()) << "the new secret stands";
}

TEST(InstallationSecret, AFileCopyThatDiffersIsSetAsideBeforeItIsWrittenAnew) {
    const test::TempDir folder;
    Files::SetDataFolder(folder.Path());
    KeepInstallationSecret(std::nullopt);
    const Path file = InstallationSecretFile();
    for (const char* number : {"1", "2"}) {
        // As when the preferences come back from a backup of another installation.
        const std::string otherCopy = Files::ReadText(file);
        const std::string secret = ToHex(Crypto::RandomBytes(Wire::SecretSize));
        // Written enciphered, so this copy is valid and merely differs from the file. The copy in
        // the preferences wins and the file's old text is moved aside under the next free number.
        SecuredPlayerPrefs::SetString("isec", secret);

        EXPECT_THAT(KeepInstallationSecret(std::nullopt), testing::IsEmpty()) << "the secret in use stands";
        EXPECT_EQ(GetInstallationSecret(), secret);
        EXPECT_EQ(Files::ReadText(file.string() + ".differing-" + number), otherCopy);
        // With the preferences empty, the secret can come only from the file, which shows that the
        // file was rewritten.
        SecuredPlayerPrefs::DeleteKey("isec");
        KeepInstallationSecret(std::nullopt);
        EXPECT_EQ(GetInstallationSecret(), secret) << "the file holds the secret in use";
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".differing-3"));
}

}  // namespace
}  // namespace vx
