#include "backend/web/ConnectionWatch.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

namespace vx::backend {
namespace {

/// Often enough that a connection is closed soon after its time is up.
constexpr std::chrono::milliseconds PatrolInterval{100};

/// Where a connection keeps its watch, for the call that tells of its end.
int ConnectionSlot(CRYPTO_EX_free* onFree) {
    static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, onFree);
    return slot;
}

/// Where a context keeps the watch of its connections.
int ContextSlot() {
    static const int slot = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return slot;
}

}  // namespace

ConnectionWatch::ConnectionWatch(SSL_CTX* context) {
    ConnectionSlot(&OnFree);
    SSL_CTX_set_ex_data(context, ContextSlot(), this);
    SSL_CTX_set_info_callback(context, &OnProgress);
    patrol = std::thread([this] { Patrol(); });
}

ConnectionWatch::~ConnectionWatch() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    stopping.notify_all();
    patrol.join();
}

/// The start of the handshake is the first that the server hears of a connection, before its peer has sent anything.
void ConnectionWatch::OnProgress(const SSL* connection, int where, int) {
    if (!(where & SSL_CB_HANDSHAKE_START)) return;
    auto* watch = static_cast<ConnectionWatch*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(connection), ContextSlot()));
    if (watch) watch->Watch(connection);
}

/// Called for every connection of the process that ends, before its socket is closed; the watch's own have one.
void ConnectionWatch::OnFree(void* connection, void* watch, CRYPTO_EX_DATA*, int, long, void*) {
    if (watch) static_cast<ConnectionWatch*>(watch)->Forget(static_cast<const SSL*>(connection));
}

void ConnectionWatch::Watch(const SSL* connection) {
    const std::lock_guard lock(mutex);
    // A renegotiation starts a handshake again, on a connection that is known.
    if (connections.contains(connection)) return;
    // The library lets a callback see its connection as constant only.
    SSL_set_ex_data(const_cast<SSL*>(connection), ConnectionSlot(&OnFree), this);
    connections[connection] = {.Socket = SSL_get_fd(connection), .Since = std::chrono::steady_clock::now()};
}

void ConnectionWatch::Forget(const SSL* connection) {
    const std::lock_guard lock(mutex);
    connections.erase(connection);
}

void ConnectionWatch::Heard(const SSL* connection) {
    const std::lock_guard lock(mutex);
    if (auto found = connections.find(connection); found != connections.end())
        found->second.Since = std::chrono::steady_clock::now();
}

void ConnectionWatch::SetWorkedOn(const SSL* connection, bool isWorkedOn) {
    const std::lock_guard lock(mutex);
    if (auto found = connections.find(connection); found != connections.end()) {
        found->second.IsWorkedOn = isWorkedOn;
        found->second.Since = std::chrono::steady_clock::now();
    }
}

ConnectionWatch::Work::Work(ConnectionWatch& watch, const SSL* connection) : watch(watch), connection(connection) {
    watch.SetWorkedOn(connection, true);
}

ConnectionWatch::Work::~Work() {
    watch.SetWorkedOn(connection, false);
}

void ConnectionWatch::EndReading() {
    const std::lock_guard lock(mutex);
    for (const auto& [connection, watched] : connections) shutdown(watched.Socket, SHUT_RD);
}

/// A socket is shut down, not closed: its worker notices at once and closes it, while its number is still its own.
void ConnectionWatch::Patrol() {
    std::unique_lock lock(mutex);
    while (!stopping.wait_for(lock, PatrolInterval, [this] { return isStopping; })) {
        const auto due = std::chrono::steady_clock::now() - Patience;
        for (auto& [connection, watched] : connections) {
            if (watched.IsWorkedOn || watched.IsClosed || watched.Since > due) continue;
            shutdown(watched.Socket, SHUT_RDWR);
            watched.IsClosed = true;
        }
    }
}

}  // namespace vx::backend
