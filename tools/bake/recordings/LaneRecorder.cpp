#include "tools/bake/recordings/LaneRecorder.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleData.h"
#include "race/autopilot/StandaloneRace.h"
#include "tools/bake/frame/Stage.h"

namespace vx::bake::recordings {
namespace {

/// Seconds of racing that a seed and lane spends on closing its gaps, at most, for each second between its quickest run
/// and its car at full throttle.
constexpr double FillingPerSecond = 150;
/// How much slower than the car at full throttle the slowest runs may be, for the players who are slower still.
constexpr double SlowerThanFullThrottle = 1.2;
/// Runs whose times are closer than this share are as good as one.
constexpr double SameTime = 0.004;

const std::string Bundle = "recordings";

}  // namespace

LaneRecorder::LaneRecorder(const ArenaData& arena, int32_t seed, int index, Output& out)
    : arena(arena), seed(seed), out(out), cars(arena), draw(cars, seed ^ (index << 20)), lane(StartLane(index)) {}

void LaneRecorder::Record() {
    RunIndex index;
    index.FlatOut.push_back({seed, lane.Index, lane.Floor});
    const double budget = FillingPerSecond * (Seconds(lane.Floor) - Seconds(lane.Runs.front()));
    for (double spent = 0; spent < budget && lane.MostUrgent() > 0;) spent += Fill();
    lane.Thin();
    for (Run& run : lane.Runs) {
        run.Recorded.Path = fmt::format("runs/{}/{}-{}-{}.json", ToInt(arena.Type), seed, lane.Index, recorded++);
        out.Write(Bundle, run.Recorded.Path, run.Playback);
        index.Runs.push_back(std::move(run.Recorded));
    }
    out.Write(Bundle, fmt::format("index/{}-{}-{}.json", ToInt(arena.Type), seed, lane.Index), ToJson(index));
}

Lane LaneRecorder::StartLane(int index) {
    std::vector<Run> runs;
    const size_t first = cars.FirstOfNewest();
    for (const Pace& pace : Paces) {
        const auto car = first + std::lround(pace.Car * static_cast<float>(cars.Count() - 1 - first));
        runs.push_back(*Race(index, {.Skill = pace.Skill, .Car = car, .StatLevel = pace.StatLevel}));
    }
    for (float skill : NewcomerSkills) runs.push_back(*Race(index, {.Skill = skill}));
    // A player who only holds the gas leaves a run too, the slowest that the others must reach down to.
    runs.push_back(*Race(index, {}));
    const int64_t floor = runs.back().Recorded.Time;
    std::ranges::sort(runs, {}, TimeOf);
    return {index, std::move(runs), floor, {}};
}

double LaneRecorder::Fill() {
    std::vector<Run>& runs = lane.Runs;
    const std::vector<Gap> gaps = lane.Gaps();
    const Gap& widest = std::ranges::max(gaps, {}, [&](const Gap& gap) { return lane.UrgencyOf(gap); });
    const int tries = lane.TriesOf(widest)++;
    // A run slower than every gap closes none, and is given up once it is slower than the slowest players who
    // are still looked for too.
    const int64_t slowest = TimeOf(runs[std::ranges::max(gaps, {}, &Gap::Quicker).Quicker + 1]);
    const auto giveUp = static_cast<float>(Seconds(std::max(slowest, lane.Floor)) * SlowerThanFullThrottle);
    std::optional<Run> added =
        Race(lane.Index, draw.Between(runs, runs[widest.Quicker], runs[widest.Quicker + 1], tries), giveUp);
    const double spent = added ? Seconds(*added) : giveUp;
    // A run as quick as one that there is already adds nothing.
    if (added && std::ranges::none_of(runs, [&](const Run& run) {
            return std::abs(static_cast<double>(TimeOf(run) - TimeOf(*added))) <
                   SameTime * static_cast<double>(TimeOf(run));
        }))
        runs.push_back(std::move(*added));
    return spent;
}

std::optional<Run> LaneRecorder::Race(int onLane, const Driver& driver, float giveUp) {
    const RaceSetup setup{
        .Arena = arena.Type,
        .HasScenery = false,
        .IsWatched = false,
        .Vehicle = cars[driver.Car].Type,
        .StatLevel = driver.StatLevel,
        .Seed = seed,
        .Lane = onLane,
        .Skill = driver.Skill,
        .AutopilotSeed = driver.Lapses ? std::optional(seed ^ onLane ^ (driver.Lapses << 8)) : std::nullopt,
        .Attention = driver.Attention};
    const auto race = StandaloneRace::Create(setup);
    const VehicleResult* result = nullptr;
    if (!driver.Skill) {
        result = &race->RunFlatOut();
    } else {
        for (const Pacing& pacing : driver.Aims) {
            if (!race->RunTo(pacing.From, giveUp)) break;
            race->Driver()->AimAt(pacing.Aim);
        }
        result = race->Run(giveUp);
    }
    if (!result) return std::nullopt;
    const RaceInfoSaveData& run = *result->SaveData;
    return Run{driver,
               {.Arena = ToInt(arena.Type),
                .Seed = seed,
                .Lane = run.LaneIndex,
                .Skill = driver.Skill.value_or(-1),
                .Vehicle = ToInt(setup.Vehicle),
                .StatLevel = setup.StatLevel,
                .Time = static_cast<int64_t>(run.Time * RaceInfoSaveData::TimeUnitsPerSecond),
                .Path = {}},
               *run.Data};
}

}  // namespace vx::bake::recordings
