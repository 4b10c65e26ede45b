/// The web server's threads. A connection holds one for as long as it lasts, so the number grows with the connections
/// that are open, up to a limit, instead of being fixed as in the library's own pool.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vx::backend {

class Workers : public httplib::TaskQueue {
public:
    /// Past the limit, a connection waits for one that ends.
    explicit Workers(size_t limit) : limit(limit) {}
    ~Workers() override;

    void enqueue(std::function<void()> job) override;
    /// Returns once every job that was given has run.
    void shutdown() override;

private:
    void Work();

    const size_t limit;
    std::mutex mutex;
    std::condition_variable hasJob;
    std::deque<std::function<void()>> jobs;
    /// Started at need and kept for the next connections.
    std::vector<std::thread> threads;
    size_t idleCount = 0;
    bool isStopping = false;
};

}  // namespace vx::backend
