/// `rivals-near PERCENT`, once the player has crossed the line: the player's time is within so many percent of the
/// median time of the opponents who replay a recording.

#include <fmt/format.h>

#include <algorithm>

#include "player/rows/RaceInfoSaveData.h"
#include "race/GameLogicManager.h"
#include "tools/drive/script/Driver.h"

namespace vx::drive {
namespace {

const RegisterLine line("rivals-near", [](Driver&, Words& words) {
    const float percent = words.Number();
    const GameLogicManager* race = GameLogicManager::Instance();
    if (!race || race->State() != GameState::Outro) throw std::runtime_error("The player has not finished a race");
    const auto& opponents = race->Data().PlaybackDatas;
    std::optional<float> own;
    std::vector<float> rivals;
    for (const VehicleResult& result : race->VehicleResults()) {
        if (std::ranges::count(opponents, result.SaveData, &PlaybackData::SaveData) == 0)
            own = result.SaveData->Time;
        else if (result.SaveData->Data)
            rivals.push_back(result.SaveData->Time);
    }
    if (!own || rivals.empty()) throw std::runtime_error("The race had no recorded opponents");
    std::ranges::sort(rivals);
    const size_t middle = rivals.size() / 2;
    const float median = rivals.size() % 2 ? rivals[middle] : (rivals[middle - 1] + rivals[middle]) / 2;
    const std::string told = fmt::format("{:.1f} s against {:.1f}", *own, fmt::join(rivals, " "));
    if (std::abs(*own - median) > median * percent / 100)
        throw std::runtime_error(fmt::format("Not within {}% of the median rival: {}", percent, told));
    fmt::print("{}\n", told);
});

}  // namespace
}  // namespace vx::drive
