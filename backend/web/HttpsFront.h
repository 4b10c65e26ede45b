/// The web server: the commands, the content storage, the reachability probe and the simulated services.
#pragma once

#include <memory>
#include <thread>

#include "backend/web/ConnectionWatch.h"
#include "backend/web/Faults.h"
#include "backend/web/ServerCertificate.h"

namespace httplib {
class ContentReader;
struct Request;
struct Response;
class SSLServer;
}  // namespace httplib

namespace vx::backend {

class GameService;

class HttpsFront {
public:
    /// Listens on the loopback address until it is destroyed. Throws when the port cannot be had.
    HttpsFront(GameService& service, const CertificateFiles& certificate, int wantedPort);
    ~HttpsFront();

    int Port() const { return port; }
    const Path& CertificateFile() const { return certificateFile; }

    backend::Faults Faults;

private:
    void Configure();
    void ServeCommand(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read);
    void ServeFile(const std::string& path, httplib::Response& response);
    void ServeCountry(httplib::Response& response) const;

    GameService& game;
    Path certificateFile;
    std::unique_ptr<httplib::SSLServer> server;
    std::unique_ptr<ConnectionWatch> watch;
    int listeningSocket = -1;
    int port = 0;
    std::thread listener;
};

}  // namespace vx::backend
