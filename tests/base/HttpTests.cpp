/*
 * Runs the HTTP client against a real TLS server on the loopback address, and the name lookup on
 * its own. The server answers on a separate thread, while the test drives the client's tasks by
 * running scheduler frames. Await joins the two: it lets the network side settle in real time,
 * then runs frames and takes the result. The fixture makes a new certificate and server for each
 * of its tests, and failures are mostly expected as a state in the response, not as exceptions.
 */
#include <httplib.h>

#include <future>
#include <thread>

#include "base/Clock.h"
#include "base/Http.h"
#include "base/Network.h"
#include "base/Settings.h"
#include "tests/support/Shell.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

// Result rethrows what the task threw, which the failing lookup at the end relies on.
template <class T>
T Await(Task<T> task) {
    EXPECT_TRUE(Http::Settle());
    test::RunTaskFrames();
    return task.Result();
}

/// An HTTPS server on the loopback address, with a certificate for the name "game.test".
class HttpClient : public testing::Test {
protected:
    void SetUp() override {
        test::Shell(
            fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=game.test "
                        "-addext subjectAltName=DNS:game.test -out '{}' -keyout '{}' 2>&1",
                        certificate, key));
        // The certificate is self-signed, so the client accepts it only if told to. It must exist
        // before the server below loads it.
        Settings::Set("TrustedCertificateFile", certificate);

        server.emplace(certificate.c_str(), key.c_str());
        // The server closes a connection after one request, so a later exchange cannot reuse one
        // whose certificate was accepted earlier.
        server->set_keep_alive_max_count(1);
        server->Post("/echo", [](const httplib::Request& in, httplib::Response& out) {
            out.set_content(in.get_header_value("Host") + " " + in.get_header_value("ServerVersion") + " " + in.body,
                            "application/octet-stream");
        });
        server->Get("/closed", [](const auto&, httplib::Response& out) {
            out.status = 503;
            out.set_content("back soon", "text/plain");
        });
        // The handler hangs until TearDown sets release. The future is shared because the server's
        // handler type needs a copyable callable.
        server->Get("/silent", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
        // Binding before the thread starts makes the port known to the test and lets the system
        // pick a free one.
        port = server->bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }

    void TearDown() override {
        // This must come before stop and join: a handler still waiting on release would keep the
        // listener thread from ending.
        release.set_value();
        server->stop();
        listener.join();
    }

    // The certificate is checked against the host in the URL, while ConnectTo decides where the
    // connection goes, so invented names need no lookup.
    HttpRequest To(std::string_view path, std::string_view host = "game.test") const {
        return {.Url = fmt::format("https://{}:{}{}", host, port, path), .ConnectTo = "127.0.0.1"};
    }

    test::TempDir folder;
    std::string certificate = folder / "certificate.pem";
    std::string key = folder / "key.pem";
    std::optional<httplib::SSLServer> server;
    std::promise<void> release;
    std::thread listener;
    int port = 0;
};

TEST_F(HttpClient, PostsBytesWithItsOwnHostHeaderFrameByFrame) {
    HttpRequest request = To("/echo");
    request.Method = HttpMethod::Post;
    request.Headers = {{"Host", "127.0.0.1"}, {"ServerVersion", "7"}};
    // The zero bytes show that the body is not treated as a C string, and the ending that its tail
    // arrives.
    request.Body = std::string(200'000, '\0') + "end";
    const auto exchange = Http::Send(request);
    EXPECT_EQ(Http::InFlight(), 1);
    while (!exchange.IsCompleted()) {
        // The clock advances by zero, so the virtual time limit cannot pass however many frames
        // the real exchange takes.
        Clock::BeginFrame(0);
        Scheduler::RunFrame();
    }

    EXPECT_TRUE(exchange.Result().IsOk()) << exchange.Result().Error;
    // Comparing inside EXPECT_TRUE keeps a failure from printing 200,000 bytes.
    EXPECT_TRUE(exchange.Result().Body == "127.0.0.1 7 " + request.Body);
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(HttpClient, AnErrorStatusIsStillAResponse) {
    HttpRequest request = To("/closed");
    const HttpResponse response = Await(Http::Send(request));
    EXPECT_TRUE(response.HasResponse());
    EXPECT_EQ(response.Status, 503);
    EXPECT_EQ(response.StatusMessage, "Service Unavailable");
    EXPECT_EQ(response.Body, "back soon");

    request.Method = HttpMethod::Head;
    EXPECT_EQ(Await(Http::Send(request)).Body, "");
}

TEST_F(HttpClient, RefusesACertificateForAnotherNameOrFromAStranger) {
    HttpRequest otherName = To("/closed", "other.test");
    // The Host header names the right server, but it must not sway the check, which goes by the
    // URL.
    otherName.Headers = {{"Host", "game.test"}};
    EXPECT_EQ(Await(Http::Send(otherName)).State, HttpState::CertificateRejected);

    Settings::Set("TrustedCertificateFile", "");
    EXPECT_EQ(Await(Http::Send(To("/closed"))).State, HttpState::CertificateRejected);
    // The path differs from the one requested, so a refusal is remembered for the server and not
    // for the exact URL.
    EXPECT_TRUE(Http::IsCertificateRefused(To("/").Url));
    EXPECT_TRUE(Http::IsCertificateRefused(otherName.Url));
    EXPECT_FALSE(Http::IsCertificateRefused("https://elsewhere.test/"));

    Settings::Set("TrustedCertificateFile", certificate);
    EXPECT_TRUE(Await(Http::Send(To("/closed"))).HasResponse());
    EXPECT_FALSE(Http::IsCertificateRefused(To("/").Url)) << "a later exchange that gets through counts";
}

TEST_F(HttpClient, TimesOutByTheVirtualClock) {
    const auto exchange = Http::Send(To("/silent"));
    // Settle gives up after 50 ms because the server stays silent.
    EXPECT_FALSE(Http::Settle(50ms));
    // The limit is 10 seconds, or 600 frames at 60 a second: 595 frames fall short of it and 605
    // go past.
    test::RunTaskFrames(595);
    EXPECT_FALSE(exchange.IsCompleted());
    test::RunTaskFrames(10);
    EXPECT_EQ(exchange.Result().State, HttpState::TimedOut);
    EXPECT_NEAR(exchange.Result().Timing.Total, 10, 0.1);
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(HttpClient, AFailureGivesItsStateAndNoResponse) {
    HttpRequest tooLarge = To("/closed");
    // The server's text "back soon" has 9 bytes. Its 503 must not show either: a failed exchange
    // reports status 0.
    tooLarge.MaxResponseSize = 4;
    HttpRequest injected = To("/closed");
    // Sent as it is, the line break would start a second header, so the request must end in an
    // error.
    injected.Headers = {{"ServerVersion", "1\r\nAdmin: yes"}};
    for (const auto& [request, state] : {std::pair{tooLarge, HttpState::TooLarge},
                                         {injected, HttpState::Error},
                                         {{.Url = "file://" + key}, HttpState::Error},
                                         {{.Url = "https://127.0.0.1:1/"}, HttpState::ConnectionFailed}}) {
        const HttpResponse response = Await(Http::Send(request));
        EXPECT_EQ(response.State, state) << request.Url;
        EXPECT_EQ(response.Status, 0);
        EXPECT_EQ(response.Body, "");
        EXPECT_NE(response.Error, "");
    }
}

TEST(Network, ResolvesToIPv4OrFails) {
    // HostOf drops the scheme, port and path and leaves "localhost".
    EXPECT_EQ(Await(Network::ResolveIPv4(Network::HostOf("https://localhost:8443/User"))), "127.0.0.1");
    // This is a valid address, but an IPv6 one, so there is no IPv4 result to give.
    EXPECT_THROW(Await(Network::ResolveIPv4("::1")), NetworkError);
}

}  // namespace
}  // namespace vx
