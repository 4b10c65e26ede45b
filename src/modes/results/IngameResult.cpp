/*
 * Finds racers in a race's results by user id or by first place, and gives the ending for a place.
 */
#include "modes/results/IngameResult.h"

#include <algorithm>

#include "player/rows/RaceInfoSaveData.h"

namespace vx {

// The pointer leads into Results, so it must not be used after that vector is sorted or grown.
const VehicleResult* IngameResult::GetVehicleResult(int64_t userId) const {
    const auto found = std::ranges::find(Results, userId, [](const auto& result) { return result.SaveData->UserId; });
    return found != Results.end() ? &*found : nullptr;
}

const VehicleResult* IngameResult::GetWinnerVehicleResult() const {
    const auto found = std::ranges::find(Results, 1, &VehicleResult::Rank);
    return found != Results.end() ? &*found : nullptr;
}

std::string GetRankSuffix(int rank) {
    return rank == 1 ? "ST" : rank == 2 ? "ND" : rank == 3 ? "RD" : "TH";
}

}  // namespace vx
