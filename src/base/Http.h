/// The HTTP client. Requests advance once a frame on the main thread. A server's certificate is always checked,
/// against the system's roots and the setting "TrustedCertificateFile".
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "base/Enum.h"
#include "base/Task.h"

namespace vx {

enum class HttpMethod { Get, Head, Post };

/// How an exchange ended. `Finished` means that a response arrived, whatever its status.
VX_ENUM(HttpState, Finished, ConnectionFailed, CertificateRejected, TimedOut, TooLarge, Error);

struct HttpRequest {
    std::string Url;
    HttpMethod Method = HttpMethod::Get;
    /// A "Host" here replaces the usual one and has no bearing on the certificate check.
    std::vector<std::pair<std::string, std::string>> Headers;
    /// Of a POST; "application/octet-stream" unless a header says otherwise.
    std::string Body;
    /// An IP address to connect to in place of looking up the URL's host, whose name the certificate must still bear.
    std::string ConnectTo;
    /// For the whole exchange, in the real time of `Clock`.
    std::chrono::duration<double> Timeout = std::chrono::seconds(10);
    size_t MaxResponseSize = 32 << 20;
    /// Lets the server use a content encoding, which is then undone.
    bool AcceptCompressed = false;
};

/// Seconds from the start of the exchange to the end of each phase.
struct HttpTiming {
    double LookUp = 0, Connect = 0, Tls = 0, FirstByte = 0, Total = 0;

    std::string Summary() const;
};

struct HttpResponse {
    HttpState State = HttpState::Error;
    /// Why there is no response.
    std::string Error;
    /// 0 when there is no response.
    int Status = 0;
    std::string StatusMessage;
    std::string Body;
    HttpTiming Timing;

    bool HasResponse() const { return State == HttpState::Finished; }
    bool IsOk() const { return Status == 200; }
};

namespace Http {

/// Takes at least a frame and never throws: a failure is a response's `State`. GET and HEAD follow redirects to HTTPS.
Task<HttpResponse> Send(HttpRequest request);
Task<HttpResponse> Get(std::string url);

/// Whether the latest exchange with the URL's host ended because the host's certificate was refused: what a player
/// is told when the game cannot reach its server, since the cause is otherwise only in the log.
bool IsCertificateRefused(const std::string& url);

/// The requests and host look-ups that still wait for the network.
int InFlight();
/// Blocks until nothing is in flight (true) or `limit` has passed on the system's clock. Called between frames, it
/// keeps the virtual clock from running away from a real server; the tasks go on in the next frame.
bool Settle(std::chrono::duration<double> limit = std::chrono::seconds(30));

}  // namespace Http
}  // namespace vx
