/// The web server's connections: peers that keep it waiting hold up nobody else, and are closed.
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "base/Text.h"
#include "tests/backend/ServerTest.h"

namespace vx::backend {
namespace {

using Connections = ServerTest;

/// A peer on the loopback address that never finishes what it has begun.
class SlowPeer {
public:
    enum class Stage { Silent, Handshake, Headers, Body };

    SlowPeer(int port, Stage stage) : stage(stage), socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("The server cannot be reached");
        // The header of a large first record.
        if (stage == Stage::Handshake) Send(std::string_view("\x16\x03\x01\x40\x00", 5));
        if (stage < Stage::Headers) return;

        // A late handshake fails the test below, but should not hang it.
        const timeval wait{.tv_sec = 30};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        context = SSL_CTX_new(TLS_client_method());
        tls = SSL_new(context);
        SSL_set_fd(tls, socket);
        if (SSL_connect(tls) != 1) throw std::runtime_error("The handshake failed");
        Send("POST /User HTTP/1.1\r\nHost: localhost\r\n");
        if (stage == Stage::Body) Send("Content-Length: 1000\r\n\r\n");
    }
    ~SlowPeer() {
        if (tls) SSL_free(tls);
        if (context) SSL_CTX_free(context);
        close(socket);
    }
    SlowPeer(const SlowPeer&) = delete;
    SlowPeer& operator=(const SlowPeer&) = delete;

    /// One byte more of what it was sending.
    void Trickle() {
        if (stage != Stage::Silent) Send(stage == Stage::Headers ? "x" : "\x01");
    }

    bool IsClosed() {
        if (isClosed) return true;
        char byte = 0;
        ssize_t count = 0;
        // What the server said is of no interest.
        while ((count = recv(socket, &byte, 1, MSG_DONTWAIT)) > 0) {
        }
        return isClosed = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    void Send(std::string_view bytes) {
        if (tls)
            SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
        else
            send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    Stage stage;
    int socket;
    SSL_CTX* context = nullptr;
    SSL* tls = nullptr;
    bool isClosed = false;
};

TEST_F(Connections, SlowAndIdlePeersHoldUpNoLogInAndAreClosed) {
    std::signal(SIGPIPE, SIG_IGN);
    Installation player = Newcomer();
    const int port = text::Parse<int>(text::Split(server->Address(), ':').back()).value();
    std::vector<std::unique_ptr<SlowPeer>> slow, idle;
    for (const auto stage : {SlowPeer::Stage::Headers, SlowPeer::Stage::Body, SlowPeer::Stage::Handshake})
        for (int i = 0; i < 10; ++i) slow.push_back(std::make_unique<SlowPeer>(port, stage));
    for (int i = 0; i < 200; ++i) idle.push_back(std::make_unique<SlowPeer>(port, SlowPeer::Stage::Silent));
    const auto closed = [](auto& peers) {
        return std::ranges::count_if(peers, [](auto& peer) { return peer->IsClosed(); });
    };

    // The idle peers keep the server waiting for seconds, of which a log-in takes a small part.
    player.LogIn();
    EXPECT_EQ(closed(idle), 0);

    // At a byte a second, each slow peer would take minutes to get to its end.
    for (int second = 0; second < 60 && closed(slow) + closed(idle) < 230; ++second) {
        for (auto& peer : slow) peer->Trickle();
        std::this_thread::sleep_for(1s);
    }
    EXPECT_EQ(closed(slow), std::ssize(slow));
    EXPECT_EQ(closed(idle), std::ssize(idle));
    EXPECT_NO_THROW(player.LogIn());
}

}  // namespace
}  // namespace vx::backend
