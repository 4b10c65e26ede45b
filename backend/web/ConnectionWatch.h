/// Closes each connection that keeps the web server waiting: one that stays silent, or that sends its request or takes
/// its answer slowly, as a byte a second would. Only the peer's part counts, not the server's own work on a request.
#pragma once

#include <openssl/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace vx::backend {

class ConnectionWatch {
public:
    /// How long a connection may keep the server waiting, at its start, for a whole request, or for an answer to be
    /// taken. A client on this machine needs a small part of it.
    static constexpr std::chrono::seconds Patience{3};

    /// Watches each connection that `context` accepts from now on, from the start of its handshake until it ends.
    explicit ConnectionWatch(SSL_CTX* context);
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    /// A request has come whole, and the peer's time starts again.
    void Heard(const SSL* connection);

    /// While it lasts, the server is working on the connection's request. When it ends, the peer's time starts again.
    class Work {
    public:
        Work(ConnectionWatch& watch, const SSL* connection);
        ~Work();
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;

    private:
        ConnectionWatch& watch;
        const SSL* connection;
    };

    /// Ends the reading of every connection, so that none waits for a next request; what is being answered still is.
    void EndReading();

private:
    using Moment = std::chrono::steady_clock::time_point;
    struct Watched {
        int Socket = -1;
        Moment Since;
        bool IsWorkedOn = false;
        bool IsClosed = false;
    };

    static void OnProgress(const SSL* connection, int where, int);
    static void OnFree(void* connection, void* watch, CRYPTO_EX_DATA*, int, long, void*);
    void Watch(const SSL* connection);
    void Forget(const SSL* connection);
    void SetWorkedOn(const SSL* connection, bool isWorkedOn);
    void Patrol();

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::unordered_map<const SSL*, Watched> connections;
    std::thread patrol;
};

}  // namespace vx::backend
