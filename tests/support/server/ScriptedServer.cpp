/*
 * Runs an HTTPS server on a thread of its own and answers commands from a queue that the test
 * fills. The handlers and the test meet in State, whose mutex guards the script, the log of
 * commands and the counters. POST requests consume the script, while the client-info file and the
 * probe have routes of their own that leave it alone. The constructor returns once the server is
 * running and the settings point at it; the destructor lets withheld replies go before it joins
 * the thread.
 */
#include "tests/support/server/ScriptedServer.h"

#include <httplib.h>

#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "backend/tls/Certificate.h"
#include "base/Files.h"
#include "base/Http.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "server/ClientInfoManager.h"
#include "server/ServerManager.h"
#include "server/protocol/Wire.h"
#include "tests/support/TestSupport.h"

namespace vx::test {
namespace {

constexpr const char* HostName = "localhost";
constexpr const char* ContentType = "application/octet-stream";

// Valid from 48 hours ago until 24 hours ahead, or until 24 hours ago for the expired one. The
// dates come from the system clock, not from the virtual Clock that the tests run on.
backend::Certificate MakeCertificate(CertificateFault fault) {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // The wrong name is the very address that the client connects to.
    return backend::MakeSelfSignedCertificate({fault == CertificateFault::WrongName ? "127.0.0.1" : HostName},
                                              now - 48h, fault == CertificateFault::Expired ? now - 24h : now + 24h);
}

}  // namespace

struct ScriptedServer::State {
    using Answer = std::function<Reply(const ClientRequest&)>;

    // The answer keeps its own copy of the response and completes it when the request arrives: the
    // command is copied from there, and a user id of 0 becomes UserId.
    static Answer AnswerWith(ServerResponse response) {
        return [response](const ClientRequest& request) mutable {
            response.cmd = request.cmd;
            if (response.userID == 0) response.userID = UserId;
            return Reply{.Body = Wire::EncodeResponse(response)};
        };
    }

    // Logs the command before it is decoded, so even a body that fails to decode shows up in
    // Commands. With one reply queued, the first of three commands gets it and the other two get
    // the default success.
    Reply Take(const httplib::Request& in) {
        const std::scoped_lock lock(Mutex);
        Commands.push_back({in.path, {in.headers.begin(), in.headers.end()}, in.body});
        if (Script.empty()) Script.push_back(AnswerWith({}));
        // Copied out, because pop_front destroys the entry.
        const Answer answer = Script.front();
        Script.pop_front();
        return answer(Commands.back().Request());
    }

    void AddRoutes() {
        // A future can be taken from the promise only once, and several handlers may have to wait
        // on it, hence one shared future for the route.
        Server->Post(".*", [this, released = Release.get_future().share()](const auto& in, httplib::Response& out) {
            const Reply reply = Take(in);
            // Waits after Take has given up the mutex, so a withheld reply does not lock out the
            // other handlers or the test.
            if (reply.IsWithheld) released.wait();
            out.status = reply.Status;
            out.set_content(reply.Body, ContentType);
        });
        Server->Get(ClientInfo::StoragePath, [this](const auto&, httplib::Response& out) {
            const std::scoped_lock lock(Mutex);
            ++InfoDownloads;
            out.set_content(ClientInfoText, "text/plain");
        });
        Server->Get("/probe", [this](const auto&, httplib::Response& out) {
            const std::scoped_lock lock(Mutex);
            ++Probes;
            out.status = ProbeStatus;
        });
    }

    TempDir Folder;
    std::optional<httplib::SSLServer> Server;
    int Port = 0;
    std::thread Listener;
    std::promise<void> Release;

    // Guards the fields below. Those above are set up by the constructor before requests arrive,
    // so Address reads the port without it.
    std::mutex Mutex;
    std::deque<Answer> Script;
    std::vector<ReceivedCommand> Commands;
    std::string ClientInfoText = ClientInfoFor(ServerVersion);
    int ProbeStatus = 200;
    int InfoDownloads = 0;
    int Probes = 0;
};

// Values travel in a replaced form, which is undone here after decoding.
ClientRequest ReceivedCommand::Request() const {
    ClientRequest request = Wire::DecodeRequest(Body);
    request.UndoReplaceParams();
    return request;
}

ScriptedServer::ScriptedServer(CertificateFault fault) : state(std::make_unique<State>()) {
    const Path certificateFile = state->Folder / "certificate.pem";
    const Path keyFile = state->Folder / "key.pem";
    const Path trustedFile = state->Folder / "trusted.pem";
    const auto own = MakeCertificate(fault);
    Files::Write(certificateFile, own.CertificatePem);
    Files::Write(keyFile, own.PrivateKeyPem);
    // For Untrusted the client is told to trust a second certificate with the same name and dates.
    // In the other cases it trusts the served one, so an expired date or a wrong name is the only
    // fault left.
    Files::Write(trustedFile, (fault == CertificateFault::Untrusted ? MakeCertificate(fault) : own).CertificatePem);

    httplib::Server& server = state->Server.emplace(certificateFile.c_str(), keyFile.c_str());
    // One request per connection, so no idle connection is left open when the server stops.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    state->AddRoutes();
    // Binding is separate from listening, so the free port that the system picks is known before
    // the thread starts.
    state->Port = server.bind_to_any_port("127.0.0.1");
    // The reference stays valid because the server lives in the heap-allocated State, which
    // outlasts the joined thread.
    state->Listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    Settings::Set("TrustedCertificateFile", trustedFile);
    Settings::Set("ContentStorageAddress", Address() + "/");
    Settings::Set("ReachabilityProbeAddress", Address() + "/probe");
    ServerManager::Instance()->SetHost(Address());
}

ScriptedServer::~ScriptedServer() {
    // Must come first: a handler that still waits for a withheld reply would keep the listener
    // from ending, and join would hang.
    state->Release.set_value();
    state->Server->stop();
    state->Listener.join();
}

std::string ScriptedServer::Address() const {
    return fmt::format("https://{}:{}", HostName, state->Port);
}

void ScriptedServer::Queue(Reply reply) {
    const std::scoped_lock lock(state->Mutex);
    state->Script.emplace_back([reply](const ClientRequest&) { return reply; });
}

void ScriptedServer::Queue(ServerResponse response) {
    const std::scoped_lock lock(state->Mutex);
    state->Script.push_back(State::AnswerWith(std::move(response)));
}

void ScriptedServer::SetClientInfo(std::string text) {
    const std::scoped_lock lock(state->Mutex);
    state->ClientInfoText = std::move(text);
}

void ScriptedServer::SetProbeStatus(int status) {
    const std::scoped_lock lock(state->Mutex);
    state->ProbeStatus = status;
}

std::vector<ReceivedCommand> ScriptedServer::Commands() const {
    const std::scoped_lock lock(state->Mutex);
    return state->Commands;
}

std::vector<std::string> ScriptedServer::Calls() const {
    std::vector<std::string> calls;
    // Walks the copy that Commands returns, so decoding happens without the lock.
    for (const ReceivedCommand& command : Commands()) {
        const ClientRequest request = command.Request();
        calls.push_back(fmt::format("{}({})", request.cmd, text::Join(request.param.Values(), ", ")));
    }
    return calls;
}

int ScriptedServer::InfoDownloads() const {
    const std::scoped_lock lock(state->Mutex);
    return state->InfoDownloads;
}

int ScriptedServer::Probes() const {
    const std::scoped_lock lock(state->Mutex);
    return state->Probes;
}

std::string ClientInfoFor(const std::string& serverVersion) {
    ClientInfo info;
    info.SetClientServerPair(ClientInfo::OwnClientVersion(), serverVersion);
    return info.GetRawData();
}

void FollowClientInfo() {
    ClientInfoManager* info = ClientInfoManager::Instance();
    // Added before the update, so that the first download already reaches it. An info file without
    // an entry for this client gives an empty server version.
    info->OnInfoUpdated.Add([info] {
        ServerManager::Instance()->SetServerVersion(info->GetServerVersion().value_or(""));
        ServerManager::Instance()->SetClientVersion(info->GetClientVersion());
    });
    Await(info->UpdateInfo(false));
}

void RunUntil(const std::function<bool()>& isDone, int seconds) {
    for (int frame = 0; !isDone(); ++frame) {
        // Settles the network before each frame and throws if that fails. The limit counts frames
        // of 1/60 s, so 120 seconds end after about 7,200.
        if (frame > seconds * 60 || !Http::Settle()) throw std::runtime_error("What the test waits for never happens");
        RunTaskFrames();
    }
}

}  // namespace vx::test
