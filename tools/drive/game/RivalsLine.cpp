/// `rivals-near PERCENT [OVER]`, once the player has crossed the line: the median of the player's times is within so
/// many percent of the median time of the opponents who replay a recording, over this race and the OVER - 1 races
/// before it that the line saw in this game (1 unless told). One race alone can be far from its rivals by the luck of
/// the traffic; what matchmaking owes a player is rivals near the pace that its races keep.

#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "player/rows/RaceInfoSaveData.h"
#include "race/GameLogicManager.h"
#include "tools/drive/game/DrivenGame.h"
#include "tools/drive/script/Driver.h"

namespace vx::drive {
namespace {

struct RaceTimes {
    float Own = 0;
    std::vector<float> Rivals;
};

RaceTimes TimesOfTheRaceJustEnded() {
    const GameLogicManager* race = GameLogicManager::Instance();
    if (!race || race->State() != GameState::Outro) throw std::runtime_error("The player has not finished a race");
    const auto& opponents = race->Data().PlaybackDatas;
    std::optional<float> own;
    RaceTimes times;
    for (const VehicleResult& result : race->VehicleResults()) {
        if (std::ranges::count(opponents, result.SaveData, &PlaybackData::SaveData) == 0)
            own = result.SaveData->Time;
        else if (result.SaveData->Data)
            times.Rivals.push_back(result.SaveData->Time);
    }
    if (!own || times.Rivals.empty()) throw std::runtime_error("The race had no recorded opponents");
    times.Own = *own;
    std::ranges::sort(times.Rivals);
    return times;
}

float Median(std::vector<float> values) {
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The races of this game that the line saw, the latest last.
using SeenRaces = std::deque<RaceTimes>;

const RegisterLine line("rivals-near", [](Driver&, Words& words) {
    SeenRaces& seen = KeptForTheGame<SeenRaces>();
    const float percent = words.Number();
    const auto over = static_cast<size_t>(std::max(words.NumberOr(1), 1.f));
    seen.push_back(TimesOfTheRaceJustEnded());
    fmt::print("{:.1f} s against {:.1f}\n", seen.back().Own, fmt::join(seen.back().Rivals, " "));
    if (seen.size() < over) return;

    std::vector<float> own, rivals;
    for (auto race = seen.end() - static_cast<std::ptrdiff_t>(over); race != seen.end(); ++race) {
        own.push_back(race->Own);
        rivals.insert(rivals.end(), race->Rivals.begin(), race->Rivals.end());
    }
    const float mine = Median(own), theirs = Median(rivals);
    if (std::abs(mine - theirs) > theirs * percent / 100)
        throw std::runtime_error(
            fmt::format("Not within {}% of the median rival over {} races: {:.1f} s against {:.1f} s", percent, over,
                        mine, theirs));
});

}  // namespace
}  // namespace vx::drive
