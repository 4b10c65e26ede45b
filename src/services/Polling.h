/// Waiting for a provider whose callbacks only leave a mark.
#pragma once

#include <functional>

#include "base/Scheduler.h"

namespace vx {

/// Looks at once, and then at every interval, with no time limit.
inline Task<> PollUntil(std::chrono::milliseconds interval, std::function<bool()> isDone) {
    while (!isDone()) co_await Delay(interval);
}

}  // namespace vx
