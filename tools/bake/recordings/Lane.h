/// The runs on one seed and lane by time, and the gaps between them that are still too wide for a player to find
/// rivals near its pace.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "tools/bake/recordings/Driver.h"

namespace vx::bake::recordings {

/// Tries at a gap before the others come first.
constexpr int MostTries = 12;

struct Gap {
    /// Where it begins among the runs by time.
    size_t Quicker;
    double Width;
};

/// A lane's runs, down to `Floor`, the time of the car at full throttle.
struct Lane {
    int Index;
    std::vector<Run> Runs;
    int64_t Floor;
    /// How often each gap, by the times on either side, has been tried.
    std::map<std::pair<int64_t, int64_t>, int> TriesAt;

    /// Sorts the runs by time, and gives the gaps that are too wide, up to `Floor`.
    std::vector<Gap> Gaps();
    int& TriesOf(const Gap& gap);
    /// The widest gap is the most urgent, but one that resists keeps the others waiting no longer.
    double UrgencyOf(const Gap& gap);
    /// The urgency of its most urgent gap, if one is too wide, or else 0.
    double MostUrgent();

    /// Leaves out the runs, of those added to close gaps, without which no two neighbours would be much further apart:
    /// the rest still gives every pace runs on either side, in a bundle of a size to download.
    void Thin();
};

}  // namespace vx::bake::recordings
