#include "base/ProcessWide.h"

#include <ranges>
#include <vector>

namespace vx::ProcessWide {
namespace {

using Steps = std::vector<std::function<void()>>;

Steps& Stops() {
    static Steps stops;
    return stops;
}

Steps& Resets() {
    static Steps resets;
    return resets;
}

void RunLatestFirst(const Steps& list) {
    // A step may make a piece afresh, and so add to the list while it runs.
    const Steps steps = list;
    for (const auto& step : std::views::reverse(steps)) step();
}

}  // namespace

bool OnStop(std::function<void()> stop) {
    Stops().push_back(std::move(stop));
    return true;
}

bool OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void Reset() {
    RunLatestFirst(Stops());
    RunLatestFirst(Resets());
}

}  // namespace vx::ProcessWide
