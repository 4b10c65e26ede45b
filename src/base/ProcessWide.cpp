#include "base/ProcessWide.h"

#include <ranges>
#include <vector>

namespace vx::ProcessWide {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

bool OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void Reset() {
    // A reset may make a piece afresh, and so add to the list while it runs.
    const std::vector<std::function<void()>> resets = Resets();
    for (const auto& reset : std::views::reverse(resets)) reset();
}

}  // namespace vx::ProcessWide
