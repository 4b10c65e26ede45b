/*
 * Starts a thread only when queued jobs outnumber idle workers. One mutex guards the queue, the
 * counts and the stop flag, and a stop lets the queue drain.
 */
#include "backend/web/Workers.h"

namespace vx::backend {

Workers::~Workers() {
    shutdown();
}

void Workers::enqueue(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    // A notified worker still counts as idle until it retakes the lock, so the queue's length
    // matters: one idle worker and two jobs start another thread.
    if (idleCount < jobs.size() && threads.size() < limit) threads.emplace_back([this] { Work(); });
    hasJob.notify_one();
}

void Workers::shutdown() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    hasJob.notify_all();
    for (std::thread& thread : threads)
        if (thread.joinable()) thread.join();
}

void Workers::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        ++idleCount;
        hasJob.wait(lock, [this] { return isStopping || !jobs.empty(); });
        --idleCount;
        // The wait ends with an empty queue only on a stop.
        if (jobs.empty()) return;
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace vx::backend
