/*
 * Races cars through standalone races with frame lengths made to vary, and passes what they
 * recorded through the server's own check of a finished race. A race case and a frame pattern give
 * a raced run, which is checked against the bounds for its arena and car and turned into a row of
 * figures beside those bounds. The baked runs from the content archive skip the driving and enter
 * at the check. The same seed gives the same frames again, so a refused race can be repeated.
 */
#include "tools/career/play/FrameRates.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "backend/game/RaceCheck.h"
#include "base/Archive.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Json.h"
#include "core/plain/SeededRandom.h"
#include "data/arenas/ArenaData.h"
#include "data/shared/PlaybackRecords.h"
#include "data/shared/RacePlaybackData.h"
#include "data/vehicles/VehicleData.h"
#include "player/rows/RaceInfoSaveData.h"
#include "player/rows/VehicleSaveData.h"
#include "race/autopilot/StandaloneRace.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"

namespace vx::career {
namespace {

/// Longer than any race takes at the lowest speed.
constexpr float LongestRace = 900;
/// A car touches the finish line from a few metres short of it: the frame before, it is further off than this.
constexpr float TouchesLine = 6;

// The quicker the rate, the shorter the frame: 60 a second gives about 0.0167 s, and 3 a second
// 0.333 s.
float Frame(float perSecond) {
    return 1 / perSecond;
}

// Sets all four stats to the same level, so a car is described by one number throughout.
VehicleStatData StatsOf(VehicleType car, int statLevel) {
    VehicleSaveData vehicle(0, car);
    vehicle.PowerLvlIdx = vehicle.HandlingLvlIdx = vehicle.ReactionLvlIdx = vehicle.NitroLvlIdx = statLevel;
    return vehicle.GetStatData();
}

/// As the client sends it and the server reads it: in whole units, cut short.
float ClaimedSeconds(float seconds) {
    // Cutting short never makes a time longer. Were a second 1000 units, 61.2349 s would be
    // claimed as 61.234 s. The check has to see this value, not the exact one.
    const auto units = static_cast<int64_t>(std::trunc(seconds * RaceInfoSaveData::TimeUnitsPerSecond));
    return static_cast<float>(units) / RaceInfoSaveData::TimeUnitsPerSecond;
}

/// Chooses each frame's length, as the pattern says, from how the race stands.
class Frames {
public:
    // Keeps a reference to the pattern, which therefore has to outlive this object.
    Frames(const FramePattern& pattern, int32_t seed) : pattern(pattern), random(seed) {}

    // To be called once before each step, as it compares the crash and nitro states with those at
    // the previous call. It looks at the race as the last step left it.
    float Next(const StandaloneRace& race) {
        const PlayerVehicleController& player = race.Player();
        // A steady pattern draws no random number.
        const float drawn = pattern.Shortest == pattern.Longest
                                ? pattern.Shortest
                                : std::lerp(pattern.Shortest, pattern.Longest, static_cast<float>(random.NextDouble()));
        const VehicleLogic& car = race.PlayerCar();
        const float ahead = static_cast<float>(race.Logic().Data().TrackLength) - car.DistanceTaken;
        // The countdown and the finish are foreseen: the frame is long if the drawn one would end
        // the countdown, or bring the car within `TouchesLine` of the finish. With 7 m to go and
        // 1.5 m covered in the drawn frame, 5.5 is below 6. A crash and nitro are noticed only
        // after the step in which they changed, so the long frame is the one after it, both when
        // they begin and when they end.
        const bool isLong = (Has(Moment::CountdownEnd) && race.Logic().State() == GameState::Intro &&
                             race.Logic().CountDown <= drawn) ||
                            (Has(Moment::Crash) && player.IsCrash != wasCrashed) ||
                            (Has(Moment::Nitro) && player.NitroState != nitroState) ||
                            (Has(Moment::Finish) && race.Logic().State() == GameState::Ingame &&
                             ahead - car.ActualSpeed * PlayerVehicleController::ForwardFactor * drawn < TouchesLine);
        // Updated even when the pattern does not ask for these moments, and after the comparison,
        // which would otherwise find no change.
        wasCrashed = player.IsCrash;
        nitroState = player.NitroState;
        return isLong ? Clock::MaxFrameTime : drawn;
    }

private:
    bool Has(Moment moment) const { return std::ranges::count(pattern.LongAt, moment) > 0; }

    const FramePattern& pattern;
    SeededRandom random;
    bool wasCrashed = false;
    int nitroState = 0;
};

/// A newcomer who drives as the autopilot does until there is nitro in the tank, and then swings the steering hard from
/// one side to the other, letting go for a frame between, and presses the nitro so many times a second until the tank
/// is empty.
class Masher {
public:
    explicit Masher(int32_t seed) : autopilot(0, seed) {}

    Autopilot::Controls Next(const PlayerVehicleController& player, float deltaTime) {
        // The autopilot is asked on every frame, also while its answer is replaced, so that it has
        // been given all the time that passed when it takes over again.
        Autopilot::Controls controls = autopilot.Decide(deltaTime);
        seconds += deltaTime;
        // Both counters are whole numbers of elapsed intervals, and a change in one marks the
        // event. At 0.9 s the swing is 2, which steers to the side of -1, and 6 presses are due. A
        // frame gives one press at most, however many fell into it, so frames longer than 1/7.5 s
        // press less often than the rate says.
        const int swing = static_cast<int>(seconds / SwingSeconds);
        const int presses = static_cast<int>(seconds * PressesASecond);
        const int side = swing % 2 == 0 ? -1 : 1;
        if (player.NitroDuration > 0)
            controls = {.Side = swing != lastSwing ? 0 : side, .Gas = true, .Nitro = presses != lastPresses};
        // Kept up to date without nitro too, so that a swing or press from long ago does not count
        // as new when the tank fills.
        lastSwing = swing;
        lastPresses = presses;
        return controls;
    }

private:
    static constexpr float SwingSeconds = 0.4f;
    static constexpr float PressesASecond = 7.5f;

    Autopilot autopilot;
    float seconds = 0;
    int lastSwing = 0, lastPresses = 0;
};

// Collects the extremes of a recording, to be set beside the bounds. Needs at least one position.
// The first sample counts for the distance aside and up, but has no speed, as that takes a sample
// before it.
void Measure(CheckedRace& checked, const PlaybackRecords& records, const ArenaData& arena) {
    const auto& positions = records.Positions;
    checked.FirstDistance = positions.front().Position.z;
    // Positive when the last sample lies beyond the finish line, negative when it falls short.
    checked.PastFinish = positions.back().Position.z - static_cast<float>(arena.TrackLenth);
    for (size_t index = 0; index < positions.size(); ++index) {
        const Vec3 at = positions[index].Position;
        checked.FarthestAside = std::max(checked.FarthestAside, std::abs(at.x));
        checked.FarthestUp = std::max(checked.FarthestUp, std::abs(at.y));
        if (index == 0) continue;
        const Vec3 from = positions[index - 1].Position;
        const float seconds = positions[index].Time - positions[index - 1].Time;
        // Two samples of the same time give no speed, and would divide by zero.
        if (seconds <= 0) continue;
        // Forward speed keeps its sign, so driving backwards never counts as quick, while sideways
        // speed counts alike in both directions. From 10 m to 13 m in 0.1 s makes 30 m/s.
        checked.QuickestForward = std::max(checked.QuickestForward, (at.z - from.z) / seconds);
        checked.QuickestSide = std::max(checked.QuickestSide, std::abs(at.x - from.x) / seconds);
    }
}

// Where driven and baked races meet: both come here with the claimed time and the playback as
// text. The bounds are copied into the result whether or not the run is accepted.
CheckedRace Check(const ArenaData& arena, VehicleType car, int statLevel, int32_t lane, float seconds,
                  const std::string& playback) {
    const VehicleStatData stats = StatsOf(car, statLevel);
    const backend::ClaimedRun run{.Arena = arena, .Car = stats, .Lane = lane, .Seconds = seconds};
    const backend::RunBounds bounds = backend::BoundsOf(arena, stats);
    const backend::RunReading reading = backend::ReadRun(run, playback);
    CheckedRace checked{.IsAccepted = reading.Records.has_value(),
                        .Rule = std::string(reading.Refusal),
                        .Seconds = seconds,
                        .FastestTime = bounds.FastestTime,
                        .NearestStart = bounds.NearestStart,
                        .FarthestStart = bounds.FarthestStart,
                        .FastestForward = bounds.FastestForward,
                        .FastestSide = bounds.FastestSide,
                        .RoadEdge = bounds.RoadEdge};
    // An accepted run is measured from the records that the check has read. A refused one is read
    // again from its text, so that its row can show how far off it was; if that fails too, the
    // measured figures keep their initial values.
    if (reading.Records) {
        Measure(checked, *reading.Records, arena);
    } else if (const auto recording = RacePlaybackData::FromJSON(playback)) {
        if (const auto records = PlaybackRecords::Read(*recording)) Measure(checked, *records, arena);
    }
    return checked;
}

// The usual countdown of 8 goes unmentioned, so only a case that differs from it says so. The seed
// shown is the position in the arena's list.
std::string NameOf(const RaceCase& race) {
    return fmt::format("{}, {} at {}, skill {:.1f}, seed {}{}{}", race.Arena, race.Car, race.StatLevel, race.Skill,
                       race.Seed, race.Countdown == 8 ? "" : fmt::format(", countdown {}", race.Countdown),
                       race.IsMashingNitro ? ", mashing the nitro" : "");
}

// Holds what the check needs to know of a baked run. `Path` names the entry of the same archive in
// which its playback lies.
struct BakedRun {
    int32_t Arena = 0, Lane = 0, Vehicle = 0, StatLevel = 0;
    float Skill = 0;
    int64_t Time = 0;
    std::string Path;
};
BOOST_DESCRIBE_STRUCT(BakedRun, (), (Arena, Lane, Vehicle, StatLevel, Skill, Time, Path))

struct BakedIndex {
    std::vector<BakedRun> Runs;
};
BOOST_DESCRIBE_STRUCT(BakedIndex, (), (Runs))

}  // namespace

// Gives 14 patterns: six steady rates, three ranges, and five at 60 frames a second with long
// frames at certain moments.
std::vector<FramePattern> FramePatterns() {
    using enum Moment;
    std::vector<FramePattern> patterns;
    for (float rate : {3.0f, 10.0f, 20.0f, 30.0f, 60.0f, 144.0f})
        patterns.push_back({fmt::format("{:g} fps", rate), Frame(rate), Frame(rate), {}});
    // The shortest frame comes first in a pattern, so the quicker rate goes before the slower: for
    // 3 and 60 the lengths run from 1/60 to 1/3 s.
    for (auto [slowest, quickest] : {std::pair(3, 60), std::pair(13, 18), std::pair(17, 25)})
        patterns.push_back({fmt::format("{}-{} fps", slowest, quickest),
                            Frame(static_cast<float>(quickest)),
                            Frame(static_cast<float>(slowest)),
                            {}});
    const std::pair<const char*, std::vector<Moment>> moments[] = {
        {"countdown's end", {CountdownEnd}},
        {"crash", {Crash}},
        {"nitro", {Nitro}},
        {"finish", {Finish}},
        {"every moment", {CountdownEnd, Crash, Nitro, Finish}}};
    for (const auto& [name, at] : moments)
        patterns.push_back({fmt::format("60 fps, long frame at {}", name), Frame(60), Frame(60), at});
    return patterns;
}

// Steps the race by hand instead of letting it run by itself, so that each frame's length can be
// chosen. `race.Seed` is a position in the arena's list of seeds, and `at` throws when it is out
// of range; the parameter `seed` draws the frames and the masher's driving. A masher's race is
// given no skill, as its controls come from the loop below.
RacedRun Race(const RaceCase& race, const FramePattern& pattern, int32_t seed) {
    const ArenaData& arena = *ArenaData::GetData(race.Arena);
    const auto standalone =
        StandaloneRace::Create({.Arena = race.Arena,
                                .HasScenery = false,
                                .IsWatched = false,
                                .Vehicle = race.Car,
                                .StatLevel = race.StatLevel,
                                .Seed = arena.Seeds.at(race.Seed),
                                .Skill = race.IsMashingNitro ? std::nullopt : std::optional(race.Skill),
                                .Countdown = race.Countdown});
    Frames frames(pattern, seed);
    Masher masher(seed);
    while (!standalone->IsFinished()) {
        // Stops a race that would otherwise go on forever, for example with a car that no longer
        // gets ahead.
        if (standalone->Logic().ElapsedIngameTime > LongestRace) throw std::runtime_error("The race does not end");
        // The length is settled first, as the masher needs it for its timing. Its controls must be
        // applied before the step that they are to steer.
        const float frame = frames.Next(*standalone);
        if (race.IsMashingNitro) masher.Next(standalone->Player(), frame).ApplyTo(standalone->Player().GetController());
        standalone->Step(frame);
    }
    // The race has finished by now, so `Run` is called for its result.
    const RaceInfoSaveData& run = *standalone->Run().SaveData;
    return {race, run.LaneIndex, ClaimedSeconds(run.Time), *run.Data};
}

CheckedRace Check(const RacedRun& run) {
    CheckedRace checked = Check(*ArenaData::GetData(run.Race.Arena), run.Race.Car, run.Race.StatLevel, run.Lane,
                                run.Seconds, run.Playback);
    checked.Case = NameOf(run.Race);
    return checked;
}

CheckedRace RaceAndCheck(const RaceCase& race, const FramePattern& pattern, int32_t seed) {
    CheckedRace checked = Check(Race(race, pattern, seed));
    checked.Pattern = pattern.Name;
    return checked;
}

// Checks every run listed in the archive's index entries. Their times are already in whole units,
// so they are only divided, not cut short again.
std::vector<CheckedRace> CheckBakedRuns() {
    const Archive bundle(Files::ContentFolder() / "recordings.zip");
    std::vector<CheckedRace> checked;
    for (const std::string& entry : bundle.Entries()) {
        if (!entry.starts_with("index/")) continue;
        // The list is a member of a temporary index, which the loop keeps alive. Reached through a
        // function that returns a reference, it might be gone before the first run is read.
        for (const BakedRun& run : FromJson<BakedIndex>(bundle.ReadText(entry)).Runs) {
            const auto arena = static_cast<ArenaType>(run.Arena);
            const auto car = static_cast<VehicleType>(run.Vehicle);
            const float seconds = static_cast<float>(run.Time) / RaceInfoSaveData::TimeUnitsPerSecond;
            // The reference holds only until the next run is added, as the vector may then move
            // its contents; the two names are therefore filled in at once.
            CheckedRace& one = checked.emplace_back(
                Check(*ArenaData::GetData(arena), car, run.StatLevel, run.Lane, seconds, bundle.ReadText(run.Path)));
            one.Case = fmt::format("{}, {} at {}, skill {:.2f}", arena, car, run.StatLevel, run.Skill);
            one.Pattern = fmt::format("baked {}", run.Path);
        }
    }
    return checked;
}

// Gives two cases for each visible arena that is no tutorial and admits a car, and two more for
// the first arena. Together they span the slow and the fast end: the weakest car with little
// skill, and the strongest with full skill.
std::vector<RaceCase> SweepCases() {
    std::vector<RaceCase> cases;
    for (const ArenaData* arena : ArenaData::GetSortedDatas()) {
        if (!arena->IsVisible || arena->IsTutorial()) continue;
        std::vector<const VehicleData*> cars = VehicleData::GetSortedVehicles();
        // Drops cars still locked in this arena, and those whose class has no bit set in its
        // filter. An arena left without cars is passed over, as there would be no weakest or
        // strongest to pick.
        std::erase_if(cars, [&](const VehicleData* car) {
            const int classBit = 1 << (ToInt(car->ClassType) - ToInt(VehicleClassType::Class_C));
            return car->IsLocked(arena->Type) || (ToInt(arena->VehicleTypeFilter) & classBit) == 0;
        });
        if (cars.empty()) continue;
        const auto power = [](const VehicleData* car) { return car->GetVehicleStatValue(StatType::POWER, 0); };
        cases.push_back({.Arena = arena->Type, .Car = std::ranges::min(cars, {}, power)->Type, .Skill = 0.1f});
        // Seed 1 is the second in the arena's list, so the two cases do not drive the same track.
        cases.push_back({.Arena = arena->Type,
                         .Car = std::ranges::max(cars, {}, power)->Type,
                         .StatLevel = 9,
                         .Skill = 1,
                         .Seed = 1});
        // A race against no opponents has the shortest countdown.
        if (arena->Type != ArenaType::Arena1) continue;
        cases.push_back({.Arena = arena->Type, .Skill = 0.5f, .Countdown = 5});
        cases.push_back({.Arena = arena->Type, .Skill = 0, .IsMashingNitro = true});
    }
    return cases;
}

std::vector<CheckedRace> Tightest(const std::vector<CheckedRace>& races) {
    std::vector<CheckedRace> tightest;
    if (races.empty()) return tightest;
    for (const auto& nearness : std::initializer_list<std::function<float(const CheckedRace&)>>{
             [](const CheckedRace& race) { return race.FastestTime / race.Seconds; },
             [](const CheckedRace& race) { return race.FirstDistance - race.FarthestStart; },
             [](const CheckedRace& race) { return race.NearestStart - race.FirstDistance; },
             [](const CheckedRace& race) { return race.QuickestForward / race.FastestForward; },
             [](const CheckedRace& race) { return race.QuickestSide / race.FastestSide; },
             [](const CheckedRace& race) { return race.FarthestAside - race.RoadEdge; },
             [](const CheckedRace& race) { return std::abs(race.PastFinish); }})
        tightest.push_back(std::ranges::max(races, {}, nearness));
    return tightest;
}

// The heading has ten columns, and `RowOf` must fill the same ten in the same order. Given no
// races, it returns the heading alone, for rows that are printed later.
std::string TableOf(const std::vector<CheckedRace>& races) {
    std::string table =
        "| Race | Frames | Check | Time, fastest (s) | First sample, span (m) | Quickest forward, ceiling (m/s) | "
        "Quickest aside, ceiling (m/s) | Farthest aside, edge (m) | Up (m) | Past the line (m) |\n"
        "|---|---|---|---|---|---|---|---|---|---|\n";
    for (const CheckedRace& race : races) table += RowOf(race);
    return table;
}

// A refused race names the rule that it broke in the column of the check. Bounds stand after the
// measured value in the same cell, so that the two can be compared at a glance.
std::string RowOf(const CheckedRace& race) {
    return fmt::format(
        "| {} | {} | {} | {:.2f}, {:.2f} | {:.2f}, {:.2f}-{:.2f} | {:.2f}, {:.2f} | {:.2f}, {:.2f} | "
        "{:.2f}, {:.2f} | {:.3f} | {:.2f} |\n",
        race.Case, race.Pattern, race.IsAccepted ? "accepted" : "REFUSED: " + race.Rule, race.Seconds, race.FastestTime,
        race.FirstDistance, race.NearestStart, race.FarthestStart, race.QuickestForward, race.FastestForward,
        race.QuickestSide, race.FastestSide, race.FarthestAside, race.RoadEdge, race.FarthestUp, race.PastFinish);
}

}  // namespace vx::career
