/// The outcome of a race, as the results screens take it.
#pragma once

#include <string>

#include "race/GameLogicData.h"

namespace vx {

struct IngameResult {
    /// Both are null when there is no such racer.
    const VehicleResult* GetVehicleResult(int64_t userId) const;
    const VehicleResult* GetWinnerVehicleResult() const;

    std::vector<VehicleResult> Results;
    /// When the race ended, before its own chest came.
    bool HasFreeChestSlot = false;
    /// False when the server has not taken the result, and so has granted nothing.
    bool IsRewarded = true;
};

/// "ST" for the first place, and so on.
std::string GetRankSuffix(int rank);

}  // namespace vx
