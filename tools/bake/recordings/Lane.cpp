#include "tools/bake/recordings/Lane.h"

#include <algorithm>

namespace vx::bake::recordings {
namespace {

/// On each seed and lane, no two neighbouring times are further apart than this share of the quicker one, from the
/// quickest run to at least the time of a car held at full throttle, unsteered and without nitro.
constexpr double WidestGap = 0.05;
/// Of the runs added to close gaps, those are left out without which no two neighbours would lie further apart.
constexpr double ThinnedGap = 0.04;

}  // namespace

std::vector<Gap> Lane::Gaps() {
    std::ranges::sort(Runs, {}, TimeOf);
    std::vector<Gap> gaps;
    for (size_t i = 0; i + 1 < Runs.size() && TimeOf(Runs[i]) < Floor; ++i) {
        const double width = static_cast<double>(TimeOf(Runs[i + 1])) / static_cast<double>(TimeOf(Runs[i])) - 1;
        if (width > WidestGap) gaps.push_back({i, width});
    }
    return gaps;
}

int& Lane::TriesOf(const Gap& gap) {
    return TriesAt[{TimeOf(Runs[gap.Quicker]), TimeOf(Runs[gap.Quicker + 1])}];
}

double Lane::UrgencyOf(const Gap& gap) {
    return gap.Width / (TriesOf(gap) < MostTries ? 1 : 100);
}

double Lane::MostUrgent() {
    double most = 0;
    for (const Gap& gap : Gaps()) most = std::max(most, UrgencyOf(gap));
    return most;
}

void Lane::Thin() {
    std::ranges::sort(Runs, {}, TimeOf);
    std::vector<Run> kept;
    for (size_t i = 0; i < Runs.size(); ++i) {
        if (Runs[i].By.ClosesGap && !kept.empty() && i + 1 < Runs.size() &&
            static_cast<double>(TimeOf(Runs[i + 1])) / static_cast<double>(TimeOf(kept.back())) - 1 <= ThinnedGap)
            continue;
        kept.push_back(std::move(Runs[i]));
    }
    Runs = std::move(kept);
}

}  // namespace vx::bake::recordings
