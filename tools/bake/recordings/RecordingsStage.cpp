/// Records the autopilot in every arena, so that a new server has runs to race against before anyone has driven.

#include <map>

#include "base/Json.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleData.h"
#include "player/rows/RaceInfoSaveData.h"
#include "race/autopilot/StandaloneRace.h"
#include "tools/bake/frame/Stage.h"

namespace vx::bake {
namespace {

const std::string Recordings = "recordings";
constexpr size_t SeedsPerArena = 2;
constexpr size_t NewestCars = 4;
/// On each seed and lane, no two neighbouring times are further apart than this share of the quicker one, from the
/// quickest run to at least the time of a car held at full throttle, unsteered and without nitro.
constexpr double WidestGap = 0.05;
/// Seconds of racing spent on a seed and lane to close its gaps, at most.
constexpr double FillingSeconds = 700;
constexpr int MostStatLevel = 9;
constexpr int NewcomerLevels = 3;
/// Runs whose times are closer than this share are as good as one.
constexpr double SameTime = 0.004;

/// A driver, the state of the driver's car, and the car: a share of the way from the humblest car that a newcomer
/// brings to the strongest that the arena has unlocked.
struct Pace {
    float Skill;
    int StatLevel;
    float Car;
};
/// From a newcomer who crashes often to a practised driver in a car upgraded in full, so that whatever a player's
/// times, some runs on each seed and lane come close to them.
constexpr std::array Paces{Pace{0.35f, 0, 0},    Pace{0.5f, 1, 0.2f}, Pace{0.5f, 3, 0.4f}, Pace{0.65f, 5, 0.6f},
                           Pace{0.65f, 7, 0.8f}, Pace{0.65f, 8, 1},   Pace{0.8f, 9, 1}};
/// Players who have just come, in the humblest car that the arena lets in, at level 0.
constexpr std::array NewcomerSkills{0.1f, 0.2f};

struct RecordedRun {
    int32_t Arena, Seed, Lane;
    float Skill;
    int32_t Vehicle, StatLevel;
    int64_t Time;
    std::string Path;
};
BOOST_DESCRIBE_STRUCT(RecordedRun, (), (Arena, Seed, Lane, Skill, Vehicle, StatLevel, Time, Path))

/// The time of the car held at full throttle on a seed and lane, which the runs reach down to.
struct FlatOutTime {
    int32_t Seed, Lane;
    int64_t Time;
};
BOOST_DESCRIBE_STRUCT(FlatOutTime, (), (Seed, Lane, Time))

struct RunIndex {
    std::vector<RecordedRun> Runs;
    std::vector<FlatOutTime> FlatOut;
};
BOOST_DESCRIBE_STRUCT(RunIndex, (), (Runs, FlatOut))

float Power(const VehicleData* car) {
    return car->GetVehicleStatValue(StatType::POWER, 0);
}

/// The cars that the arena allows and has unlocked, by power.
std::vector<const VehicleData*> CarsFor(const ArenaData& arena) {
    std::vector<const VehicleData*> cars = VehicleData::GetSortedVehicles();
    std::erase_if(cars, [&](const VehicleData* car) {
        const int classBit = 1 << (ToInt(car->ClassType) - ToInt(VehicleClassType::Class_C));
        return car->IsLocked(arena.Type) || (ToInt(arena.VehicleTypeFilter) & classBit) == 0;
    });
    if (cars.empty()) throw std::runtime_error(fmt::format("arenas.json: no unlocked car may enter {}", arena.Type));
    std::ranges::stable_sort(cars, {}, Power);
    return cars;
}

/// Of the cars by power, the first that the practised paces drive: the humblest of the last few that the arena
/// unlocked, which a newcomer would bring.
size_t FirstOfNewest(const std::vector<const VehicleData*>& cars) {
    std::vector<const VehicleData*> newest = cars;
    std::ranges::stable_sort(newest, std::greater(), &VehicleData::UnlockArenaIndex);
    newest.resize(std::min(newest.size(), NewestCars));
    return std::ranges::find(cars, std::ranges::min(newest, {}, Power)) - cars.begin();
}

/// Who drives a run: the autopilot's skill (none for the car at full throttle), the car among those by power, its
/// level, and a draw of lapses of its own.
struct Driver {
    std::optional<float> Skill;
    float Attention = 1;
    size_t Car = 0;
    int StatLevel = 0;
    int32_t Lapses = 0;
};

struct Run {
    Driver By;
    RecordedRun Recorded;
    std::string Playback;
};

class SeedRecorder {
public:
    SeedRecorder(const ArenaData& arena, int32_t seed, Output& out)
        : arena(arena), seed(seed), out(out), cars(CarsFor(arena)), random(seed) {}

    void RecordLane(int lane, RunIndex& index) {
        std::vector<Run> runs;
        const size_t first = FirstOfNewest(cars);
        for (const Pace& pace : Paces) {
            const auto car = first + std::lround(pace.Car * static_cast<float>(cars.size() - 1 - first));
            runs.push_back(Record(lane, {.Skill = pace.Skill, .Car = car, .StatLevel = pace.StatLevel}));
        }
        for (float skill : NewcomerSkills) runs.push_back(Record(lane, {.Skill = skill}));
        // A player who only holds the gas leaves a run too, the slowest that the others must reach down to.
        runs.push_back(Record(lane, {}));
        const int64_t floor = runs.back().Recorded.Time;
        index.FlatOut.push_back({seed, lane, floor});

        // The widest gap gets a run, until none is too wide. Each time that the same gap is tried again, the
        // drivers are drawn between runs further either side of it.
        std::map<std::pair<int64_t, int64_t>, int> triesAt;
        for (double spent = 0; spent < FillingSeconds;) {
            const auto [widest, gap] = WidestGapIn(runs, floor);
            if (gap <= WidestGap) break;
            const int tries = triesAt[{runs[widest].Recorded.Time, runs[widest + 1].Recorded.Time}]++;
            const size_t quicker = widest - std::min<size_t>(widest, tries / 2);
            const size_t slower = std::min(runs.size() - 1, widest + 1 + (tries + 1) / 2);
            Run added = Record(lane, Between(runs[quicker].By, runs[slower].By));
            spent += Seconds(added);
            // A run as quick as one that there is already adds nothing.
            if (std::ranges::none_of(runs, [&](const Run& run) {
                    return std::abs(static_cast<double>(run.Recorded.Time - added.Recorded.Time)) <
                           SameTime * static_cast<double>(run.Recorded.Time);
                }))
                runs.push_back(std::move(added));
        }
        for (Run& run : runs) {
            run.Recorded.Path = fmt::format("runs/{}/{}-{}-{}.json", ToInt(arena.Type), seed, lane, recorded++);
            out.Write(Recordings, run.Recorded.Path, run.Playback);
            index.Runs.push_back(std::move(run.Recorded));
        }
    }

private:
    static double Seconds(const Run& run) {
        return static_cast<double>(run.Recorded.Time) / RaceInfoSaveData::TimeUnitsPerSecond;
    }

    /// Of runs that it sorts by time, where the widest gap up to `floor` begins and how wide it is.
    static std::pair<size_t, double> WidestGapIn(std::vector<Run>& runs, int64_t floor) {
        std::ranges::sort(runs, {}, [](const Run& run) { return run.Recorded.Time; });
        std::pair<size_t, double> widest{0, 0};
        for (size_t i = 0; i + 1 < runs.size() && runs[i].Recorded.Time < floor; ++i) {
            const double gap =
                static_cast<double>(runs[i + 1].Recorded.Time) / static_cast<double>(runs[i].Recorded.Time) - 1;
            if (gap > widest.second) widest = {i, gap};
        }
        return widest;
    }

    /// A driver drawn between two: of a skill, an attention and a power between theirs, in the car and at the level
    /// whose power is nearest to that, and with lapses of its own.
    Driver Between(const Driver& quicker, const Driver& slower) {
        const auto power = [&](size_t car, int level) {
            return cars[car]->GetVehicleStatValue(StatType::POWER, level);
        };
        const auto draw = [&](float a, float b) { return std::lerp(a, b, static_cast<float>(random.NextDouble())); };
        // The car at full throttle counts as a newcomer who notices nothing.
        const auto attention = [](const Driver& driver) { return driver.Skill ? driver.Attention : 0; };
        const float wanted = draw(power(quicker.Car, quicker.StatLevel), power(slower.Car, slower.StatLevel));
        Driver between{.Skill = Clamp01(draw(quicker.Skill.value_or(0), slower.Skill.value_or(0))),
                       .Attention = Clamp01(draw(attention(quicker), attention(slower))),
                       .Car = slower.Car,
                       .StatLevel = slower.StatLevel,
                       .Lapses = ++lapses};
        for (size_t car = std::min(quicker.Car, slower.Car); car <= std::max(quicker.Car, slower.Car); ++car)
            for (int level = 0; level <= MostStatLevel; ++level)
                if (std::abs(power(car, level) - wanted) < std::abs(power(between.Car, between.StatLevel) - wanted))
                    std::tie(between.Car, between.StatLevel) = std::pair(car, level);
        // Newcomers come in whatever car they have, hardly upgraded, and crash into a time in steps of a crash.
        if (*between.Skill < Autopilot::NewcomerSkill) {
            between.Car = static_cast<size_t>(random.Next(0, static_cast<int32_t>(FirstOfNewest(cars)) + 1));
            between.StatLevel = random.Next(0, NewcomerLevels);
        }
        return between;
    }

    Run Record(int lane, const Driver& driver) {
        const RaceSetup setup{
            .Arena = arena.Type,
            .HasScenery = false,
            .Vehicle = cars[driver.Car]->Type,
            .StatLevel = driver.StatLevel,
            .Seed = seed,
            .Lane = lane,
            .Skill = driver.Skill,
            .AutopilotSeed = driver.Lapses ? std::optional(seed ^ lane ^ (driver.Lapses << 8)) : std::nullopt,
            .Attention = driver.Attention};
        const auto race = StandaloneRace::Create(setup);
        const RaceInfoSaveData& run = *(driver.Skill ? race->Run() : race->RunFlatOut()).SaveData;
        return {driver,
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

    const ArenaData& arena;
    int32_t seed;
    Output& out;
    std::vector<const VehicleData*> cars;
    SeededRandom random;
    int recorded = 0;
    int32_t lapses = 0;
};

/// The arena's seed at that place among its seeds, on every lane.
void RecordSeed(ArenaType type, size_t seedIndex, Output& out) {
    // The bake reports a missing asset once by itself; every race would again.
    Log::SetTerminalLevel(LogLevel::Exception);
    const ScopeExit speakAgain([] { Log::SetTerminalLevel(LogLevel::Warning); });
    LoadRaceContent();
    const ArenaData* arena = ArenaData::GetData(type);
    if (!arena || !arena->IsVisible || seedIndex >= arena->Seeds.size()) return;

    const int32_t seed = arena->Seeds[seedIndex];
    SeedRecorder recorder(*arena, seed, out);
    RunIndex index;
    for (int lane = 0; lane < std::ssize(arena->LanesDatas); ++lane) recorder.RecordLane(lane, index);
    out.Write(Recordings, fmt::format("index/{}-{}.json", ToInt(type), seed), ToJson(index));
}

void PlanRecordings(Plan& plan) {
    // A run depends on the balance and on the boxes of cars, traffic, pickups and finish line, but on no scenery.
    std::vector<Path> inputs{Files::ContentFolder() / "bundle.zip", plan.Content("cars")};
    for (const char* table : {"arenas", "world", "vehicles", "vehiclestattypes", "powerup"})
        inputs.push_back(plan.Content("balance") / (table + std::string(".json")));
    // The later arenas' races take longest, so their jobs start first.
    for (int arena = ToInt(ArenaType::Max) - 1; arena >= ToInt(ArenaType::Arena1); --arena) {
        const auto type = static_cast<ArenaType>(arena);
        for (size_t seed = 0; seed < SeedsPerArena; ++seed)
            plan.Add(fmt::format("{}-{}", ToString(type), seed), inputs,
                     [type, seed](Output& out) { RecordSeed(type, seed, out); });
    }
}

const RegisterStage stage({.Name = "recordings",
                           .Code = {"tools/bake/recordings", "src/engine/physics", "src/race/GameLogicManager.cpp",
                                    "src/race/autopilot", "src/race/playback", "src/race/powerups", "src/race/traffic",
                                    "src/race/vehicles", "src/player/rows/VehicleSaveData.cpp"},
                           .MakePlan = PlanRecordings,
                           .NeedsBundles = true});

}  // namespace
}  // namespace vx::bake
