#include "backend/web/HttpsFront.h"

#include <httplib.h>

#include "backend/GameService.h"
#include "backend/web/SimulatedWeb.h"
#include "backend/web/Workers.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "server/protocol/ClientInfo.h"
#include "server/protocol/Wire.h"

namespace vx::backend {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* BinaryType = "application/octet-stream";
/// Each open connection occupies one. More than a few clients ever need, so that connections that wait to be closed
/// leave room for the others.
constexpr size_t MostWorkers = 256;
/// Many times a long race's recording.
constexpr size_t LargestRequest = 2 << 20;
constexpr int StatusNotFound = 404;
constexpr int StatusTooLarge = 413;
constexpr int StatusServerFailure = 500;

/// Promises a body and closes the connection instead. After no byte at all, a client may quietly send again.
void BreakOff(httplib::Response& response) {
    response.set_content_provider(1, BinaryType, [](size_t, size_t, httplib::DataSink&) { return false; });
}

std::string ClientInfoFile(const std::optional<std::string>& serverVersion) {
    ClientInfo info;
    if (serverVersion) info.SetClientServerPair(ClientInfo::OwnClientVersion(), *serverVersion);
    return info.GetRawData();
}

}  // namespace

HttpsFront::HttpsFront(GameService& service, const CertificateFiles& certificate, int wantedPort)
    : game(service),
      certificateFile(certificate.Certificate),
      server(std::make_unique<httplib::SSLServer>(certificate.Certificate.c_str(), certificate.PrivateKey.c_str())) {
    if (!server->is_valid()) throw FileError(certificate.Certificate, "the local server cannot use this certificate");
    watch = std::make_unique<ConnectionWatch>(server->ssl_context());
    Configure();
    if (wantedPort == 0)
        port = server->bind_to_any_port(Loopback);
    else if (server->bind_to_port(Loopback, wantedPort))
        port = wantedPort;
    if (port <= 0) throw std::runtime_error(fmt::format("The local server cannot listen on port {}", wantedPort));
    // The library queues only five connections; a sixth would be tried again a whole second later.
    listen(listeningSocket, SOMAXCONN);

    listener = std::thread([this] { server->listen_after_bind(); });
    // A stop that came before this would go unheard.
    while (!server->is_running()) std::this_thread::yield();
}

HttpsFront::~HttpsFront() {
    Faults.ReplyDelaySeconds = 0;
    server->stop();
    // A worker would otherwise wait out its connection's keep-alive second, and the game would be slow to quit.
    watch->EndReading();
    listener.join();
}

void HttpsFront::Configure() {
    using Outcome = httplib::Server::HandlerResponse;
    server->new_task_queue = [] { return std::make_unique<Workers>(MostWorkers).release(); };
    // Without it, each answer waits some 40 ms for an acknowledgement.
    server->set_tcp_nodelay(true);
    server->set_keep_alive_max_count(SIZE_MAX).set_keep_alive_timeout(1).set_payload_max_length(LargestRequest);
    // The library's default would let two servers share a port.
    server->set_socket_options([this](int socket) {
        listeningSocket = socket;
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        watch->Heard(request.ssl);
        if (request.method == "POST" && request.path == "/User") return Outcome::Unhandled;
        if (request.method == "GET" || request.method == "HEAD") {
            const ConnectionWatch::Work work(*watch, request.ssl);
            ServeFile(request.path, response);
        } else {
            response.status = StatusNotFound;
        }
        return Outcome::Handled;
    });
    server->Post("/User", [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) { ServeCommand(request, response, read); });
    server->set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr failure) {
            response.status = StatusServerFailure;
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& exception) {
                Log::Error("The local server could not answer {}: {}", request.path, exception.what());
            }
        });
}

void HttpsFront::ServeCommand(const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
    // The library's own limit does not hold for a body that comes in chunks or compressed.
    std::string body;
    const bool isComplete = !request.is_multipart_form_data() && read([&](const char* data, size_t size) {
        return body.append(data, size).size() <= LargestRequest;
    });
    const auto version = Faults.ServerVersion();
    if (!isComplete) {
        response.status = StatusTooLarge;
    } else if (Faults.IsInMaintenance) {
        response.status = Wire::StatusMaintenance;
    } else if (version != request.get_header_value(Wire::ServerVersionHeader)) {
        response.status = Wire::StatusInvalidServerVersion;
    } else {
        const ConnectionWatch::Work work(*watch, request.ssl);
        const std::string answer = game.HandleCommand(request.get_header_value(Wire::AuthorizationHeader), body);
        Faults.HoldReply();
        Faults.TakeDrop() ? BreakOff(response) : response.set_content(answer, BinaryType);
    }
}

void HttpsFront::ServeFile(const std::string& path, httplib::Response& response) {
    constexpr std::string_view pictureSuffix = "/picture";
    if (path == "/")
        response.set_content("Vexmoor", "text/plain");
    else if (path == ClientInfo::StoragePath)
        response.set_content(ClientInfoFile(Faults.ServerVersion()), "text/plain");
    else if (path == "/json/")
        ServeCountry(response);
    else if (path.ends_with(pictureSuffix))
        response.set_content(ProfilePicture(path), "image/png");
    else if (const auto playback = path.starts_with('/') ? game.ReadPlayback(path.substr(1)) : std::nullopt)
        response.set_content(*playback, BinaryType);
    else
        response.status = StatusNotFound;
}

void HttpsFront::ServeCountry(httplib::Response& response) const {
    switch (Faults.CountryLookup) {
        case CountryLookup::Working:
            return response.set_content(CountryRecord(Settings::Get("SimulatedCountry")), "application/json");
        case CountryLookup::InvalidRecord: return response.set_content(CountryRecord("?"), "application/json");
        case CountryLookup::Down: return BreakOff(response);
        case CountryLookup::BadStatus: response.status = StatusServerFailure;
    }
}

}  // namespace vx::backend
