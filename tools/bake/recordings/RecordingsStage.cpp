/// Records the autopilot in every arena, so that a new server has runs to race against before anyone has driven.

#include <map>

#include "base/Json.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleData.h"
#include "player/rows/RaceInfoSaveData.h"
#include "race/AssetLoader.h"
#include "race/autopilot/StandaloneRace.h"
#include "tools/bake/frame/Stage.h"

namespace vx::bake {
namespace {

const std::string Recordings = "recordings";
constexpr size_t SeedsPerArena = 2;
/// The lanes that an arena may have, each recorded by a job of its own.
constexpr int MostLanes = 4;
constexpr size_t NewestCars = 4;
/// On each seed and lane, no two neighbouring times are further apart than this share of the quicker one, from the
/// quickest run to at least the time of a car held at full throttle, unsteered and without nitro.
constexpr double WidestGap = 0.05;
/// Seconds of racing that a seed and lane spends on closing its gaps, at most, for each second between its quickest run
/// and its car at full throttle.
constexpr double FillingPerSecond = 150;
/// How much slower than the car at full throttle the slowest runs may be, for the players who are slower still.
constexpr double SlowerThanFullThrottle = 1.2;
/// Tries at a gap before the others come first.
constexpr int MostTries = 12;
/// A driver drawn for a gap paces itself to a time in it, and its skill, attention and power are drawn this share of
/// the way from its quicker neighbour's towards that time, since it slows down further than it speeds up.
constexpr float DrawnShare = 0.5f;
/// Of the runs added to close gaps, those are left out without which no two neighbours would lie further apart.
constexpr double ThinnedGap = 0.04;
constexpr int MostStatLevel = 9;
/// Between these shares of the way, a driver drawn again parts from its first race: at the first of them at a gap's
/// first tries, and ever later as the gap resists, until the last at `MostTries`.
constexpr float EarliestAgain = 0.3f;
constexpr float LatestAgain = 0.95f;
/// A newcomer, whose crashes come unevenly, finishes a little sooner than its pace so far tells: it aims that much
/// later.
constexpr float NewcomersLateAim = 1.025f;
/// The slowest of the practised paces, which the newcomers' times are read together with.
constexpr float SlowestPace = 0.35f;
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
constexpr std::array Paces{Pace{SlowestPace, 0, 0}, Pace{0.5f, 1, 0.2f}, Pace{0.5f, 3, 0.4f}, Pace{0.65f, 5, 0.6f},
                           Pace{0.65f, 7, 0.8f},    Pace{0.65f, 8, 1},   Pace{0.8f, 9, 1}};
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

/// From that share of the way on, a driver paces itself to finish in so many seconds.
struct Pacing {
    float From;
    float Aim;
};

/// Who drives a run: the autopilot's skill (none for the car at full throttle), the car among those by power, its
/// level, and a draw of lapses of its own.
struct Driver {
    std::optional<float> Skill;
    float Attention = 1;
    size_t Car = 0;
    int StatLevel = 0;
    int32_t Lapses = 0;
    /// It was drawn to close a gap, and may be left out again.
    bool ClosesGap = false;
    /// The times that it paces itself to, in seconds, each from a share of the way on.
    std::vector<Pacing> Aims;
};

struct Run {
    Driver By;
    RecordedRun Recorded;
    std::string Playback;
};

/// The runs on one seed and lane, a job of its own, so that the bake's cores share the racing evenly to the end.
class LaneRecorder {
public:
    LaneRecorder(const ArenaData& arena, int32_t seed, int index, Output& out)
        : arena(arena),
          seed(seed),
          out(out),
          cars(CarsFor(arena)),
          random(seed ^ (index << 20)),
          lane(StartLane(index)) {}

    /// Its runs of every pace, and then those that close its gaps until none is too wide or its racing is spent: the
    /// most urgent gap gets the next run. The widest gap is the most urgent, but one that resists keeps the others
    /// waiting no longer, and the same gap tried again gets drivers drawn more widely.
    void Record(RunIndex& index) {
        index.FlatOut.push_back({seed, lane.Index, lane.Floor});
        const double budget = FillingPerSecond * (Seconds(lane.Floor) - Seconds(lane.Runs.front()));
        for (double spent = 0; spent < budget && lane.MostUrgent() > 0;) spent += Fill();
        Thin(lane.Runs);
        for (Run& run : lane.Runs) {
            run.Recorded.Path = fmt::format("runs/{}/{}-{}-{}.json", ToInt(arena.Type), seed, lane.Index, recorded++);
            out.Write(Recordings, run.Recorded.Path, run.Playback);
            index.Runs.push_back(std::move(run.Recorded));
        }
    }

private:
    struct Gap {
        /// Where it begins among the runs by time.
        size_t Quicker;
        double Width;
    };

    static int64_t TimeOf(const Run& run) { return run.Recorded.Time; }

    /// A lane's runs by time, down to `Floor`, the time of the car at full throttle.
    struct Lane {
        int Index;
        std::vector<Run> Runs;
        int64_t Floor;
        /// How often each gap, by the times on either side, has been tried.
        std::map<std::pair<int64_t, int64_t>, int> TriesAt;

        int& TriesOf(const Gap& gap) { return TriesAt[{TimeOf(Runs[gap.Quicker]), TimeOf(Runs[gap.Quicker + 1])}]; }
        double UrgencyOf(const Gap& gap) { return gap.Width / (TriesOf(gap) < MostTries ? 1 : 100); }

        /// The urgency of its most urgent gap, if one is too wide, or else 0.
        double MostUrgent() {
            double most = 0;
            for (const Gap& gap : GapsIn(Runs, Floor)) most = std::max(most, UrgencyOf(gap));
            return most;
        }
    };

    /// A lane with the runs of every pace, the newcomers and the car at full throttle.
    Lane StartLane(int index) {
        std::vector<Run> runs;
        const size_t first = FirstOfNewest(cars);
        for (const Pace& pace : Paces) {
            const auto car = first + std::lround(pace.Car * static_cast<float>(cars.size() - 1 - first));
            runs.push_back(*Race(index, {.Skill = pace.Skill, .Car = car, .StatLevel = pace.StatLevel}));
        }
        for (float skill : NewcomerSkills) runs.push_back(*Race(index, {.Skill = skill}));
        // A player who only holds the gas leaves a run too, the slowest that the others must reach down to.
        runs.push_back(*Race(index, {}));
        const int64_t floor = runs.back().Recorded.Time;
        std::ranges::sort(runs, {}, TimeOf);
        return {index, std::move(runs), floor, {}};
    }

    /// Races a driver drawn for one of the lane's gaps, and gives the seconds raced.
    double Fill() {
        std::vector<Run>& runs = lane.Runs;
        const std::vector<Gap> gaps = GapsIn(runs, lane.Floor);
        const Gap& widest = std::ranges::max(gaps, {}, [&](const Gap& gap) { return lane.UrgencyOf(gap); });
        const int tries = lane.TriesOf(widest)++;
        // A run slower than every gap closes none, and is given up once it is slower than the slowest players who
        // are still looked for too.
        const int64_t slowest = TimeOf(runs[std::ranges::max(gaps, {}, &Gap::Quicker).Quicker + 1]);
        const auto giveUp = static_cast<float>(Seconds(std::max(slowest, lane.Floor)) * SlowerThanFullThrottle);
        std::optional<Run> added =
            Race(lane.Index, Aim(runs, runs[widest.Quicker], runs[widest.Quicker + 1], tries), giveUp);
        const double spent = added ? Seconds(*added) : giveUp;
        // A run as quick as one that there is already adds nothing.
        if (added && std::ranges::none_of(runs, [&](const Run& run) {
                return std::abs(static_cast<double>(TimeOf(run) - TimeOf(*added))) <
                       SameTime * static_cast<double>(TimeOf(run));
            }))
            runs.push_back(std::move(*added));
        return spent;
    }

    static double Seconds(int64_t time) { return static_cast<double>(time) / RaceInfoSaveData::TimeUnitsPerSecond; }
    static double Seconds(const Run& run) { return Seconds(TimeOf(run)); }

    /// Of runs that it sorts by time, the gaps too wide up to `floor`.
    static std::vector<Gap> GapsIn(std::vector<Run>& runs, int64_t floor) {
        std::ranges::sort(runs, {}, TimeOf);
        std::vector<Gap> gaps;
        for (size_t i = 0; i + 1 < runs.size() && TimeOf(runs[i]) < floor; ++i) {
            const double width = static_cast<double>(TimeOf(runs[i + 1])) / static_cast<double>(TimeOf(runs[i])) - 1;
            if (width > WidestGap) gaps.push_back({i, width});
        }
        return gaps;
    }

    /// Leaves out the runs, of those added to close gaps, without which no two neighbours would be further apart than
    /// `ThinnedGap`: the rest still gives every pace runs on either side, in a bundle of a size to download.
    static void Thin(std::vector<Run>& runs) {
        std::ranges::sort(runs, {}, TimeOf);
        std::vector<Run> kept;
        for (size_t i = 0; i < runs.size(); ++i) {
            if (runs[i].By.ClosesGap && !kept.empty() && i + 1 < runs.size() &&
                static_cast<double>(TimeOf(runs[i + 1])) / static_cast<double>(TimeOf(kept.back())) - 1 <= ThinnedGap)
                continue;
            kept.push_back(std::move(runs[i]));
        }
        runs = std::move(kept);
    }

    float PowerOf(size_t car, int level) const { return cars[car]->GetVehicleStatValue(StatType::POWER, level); }
    float PowerOf(const Run& run) const { return PowerOf(run.By.Car, run.By.StatLevel); }

    /// The car and level, among those from car `lowest` to `highest`, whose power is nearest to `wanted`.
    std::pair<size_t, int> NearestPower(float wanted, size_t lowest, size_t highest) const {
        std::pair<size_t, int> nearest{lowest, 0};
        const auto distance = [&](size_t car, int level) { return std::abs(std::log(PowerOf(car, level) / wanted)); };
        for (size_t car = lowest; car <= highest; ++car)
            for (int level = 0; level <= MostStatLevel; ++level)
                if (distance(car, level) < distance(nearest.first, nearest.second)) nearest = {car, level};
        return nearest;
    }

    /// The skill of a newcomer whose time would lie at `time` by the runs of newcomers so far, if they tell.
    static std::optional<float> NewcomerSkillFor(const std::vector<Run>& runs, double time) {
        // A straight line through the logarithms of their times by their skills.
        double count = 0, skills = 0, logs = 0, skillSquares = 0, products = 0;
        for (const Run& run : runs) {
            if (!run.By.Skill || *run.By.Skill > SlowestPace) continue;
            const double skill = *run.By.Skill, log = std::log(Seconds(run));
            count += 1;
            skills += skill;
            logs += log;
            skillSquares += skill * skill;
            products += skill * log;
        }
        const double spread = skillSquares - skills * skills / count;
        if (count < 3 || spread < 1e-6) return std::nullopt;
        const double slope = (products - skills * logs / count) / spread;
        if (slope >= 0) return std::nullopt;
        return static_cast<float>(skills / count + (std::log(time) - logs / count) / slope);
    }

    /// A driver who should land between two neighbouring runs, and paces itself to a time between theirs, the middle
    /// at the first try and anywhere in the middle half after: of a skill and attention between theirs, and of a power
    /// between theirs in a car between theirs, or at every other try after the first the quicker one's driver again. A
    /// newcomer's skill is read off the newcomers' times for that time instead, and it comes in any of the humblest
    /// cars at any level, so that its crashes do not all cost the same.
    Driver Aim(const std::vector<Run>& runs, const Run& quicker, const Run& slower, int tries) {
        const auto draw = [&](float a, float b) { return std::lerp(a, b, static_cast<float>(random.NextDouble())); };
        const float aimedShare = tries == 0 ? 0.5f : draw(0.25f, 0.75f);
        const double aim = std::exp(std::lerp(std::log(Seconds(quicker)), std::log(Seconds(slower)), aimedShare));
        const auto aimOf = [&](const Driver& driver) {
            return static_cast<float>(aim) * (*driver.Skill < Autopilot::NewcomerSkill ? NewcomersLateAim : 1);
        };
        if (tries % 2 == 1 && quicker.By.Skill) {
            // Every other try, the quicker neighbour's driver again, who drives as it did up to a share of the way,
            // with the same luck in the traffic, and paces itself to the time from there: the less is left to chance,
            // the likelier it lands where it aims, and the more often a gap has resisted, the later it parts.
            Driver again = quicker.By;
            const float resisted = std::min(static_cast<float>(tries) / MostTries, 1.0f);
            const float from = draw(std::lerp(EarliestAgain, LatestAgain, resisted), LatestAgain);
            std::erase_if(again.Aims, [&](const Pacing& pacing) { return pacing.From >= from; });
            again.Aims.push_back({from, aimOf(again)});
            again.ClosesGap = true;
            return again;
        }
        const float share = aimedShare * DrawnShare;
        // The car at full throttle counts as a newcomer who notices nothing.
        const auto skill = [](const Run& run) { return run.By.Skill.value_or(0); };
        const auto attention = [](const Run& run) { return run.By.Skill ? run.By.Attention : 0; };
        Driver between{.Skill = std::lerp(skill(quicker), skill(slower), share),
                       .Attention = std::lerp(attention(quicker), attention(slower), share),
                       .Lapses = ++lapses,
                       .ClosesGap = true,
                       .Aims = {{0, static_cast<float>(aim)}}};
        if (*between.Skill < Autopilot::NewcomerSkill) {
            // Down to where the newcomers who notice all the traffic end, and past them towards the car at full
            // throttle by noticing less.
            const auto read = NewcomerSkillFor(runs, aim);
            if (read && *read > 0 && attention(quicker) >= 1) {
                between.Skill = *read + draw(-0.03f, 0.03f);
                between.Attention = 1;
            }
            between.Skill = std::clamp(*between.Skill, 0.0f, Autopilot::NewcomerSkill - 0.01f);
            // Near the neighbours' power, among the humblest cars, at any level.
            const auto [lowest, highest] = std::minmax(PowerOf(quicker), PowerOf(slower));
            const float wanted = std::exp(draw(std::log(lowest / 2), std::log(highest * 2)));
            between.Car = NearestPower(wanted, 0, FirstOfNewest(cars)).first;
            between.StatLevel = random.Next(0, MostStatLevel + 1);
            between.Aims.back().Aim = aimOf(between);
            return between;
        }
        // A practised driver's time follows its power: the first try keeps the lapses of the quicker neighbour, so
        // that it differs from it in power alone, and later ones are drawn across a wider span of power.
        const float widening = tries < 2 ? 1 : 1.3f;
        const float quickest = PowerOf(quicker) * widening, slowest = PowerOf(slower) / widening;
        const float wanted = std::exp(std::lerp(std::log(quickest), std::log(slowest), share));
        std::tie(between.Car, between.StatLevel) = NearestPower(wanted, 0, cars.size() - 1);
        if (tries == 0) between.Lapses = quicker.By.Lapses;
        return between;
    }

    /// The run of a driver, unless it is still racing after `giveUp` seconds.
    std::optional<Run> Race(int onLane, const Driver& driver, float giveUp = std::numeric_limits<float>::max()) {
        const RaceSetup setup{
            .Arena = arena.Type,
            .HasScenery = false,
            .IsWatched = false,
            .Vehicle = cars[driver.Car]->Type,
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

    const ArenaData& arena;
    int32_t seed;
    Output& out;
    std::vector<const VehicleData*> cars;
    SeededRandom random;
    int recorded = 0;
    int32_t lapses = 0;
    Lane lane;
};

/// The arena's seed at that place among its seeds, on a lane.
void RecordLane(ArenaType type, size_t seedIndex, int lane, Output& out) {
    // The bake reports a missing asset once by itself; every race would again.
    Log::SetTerminalLevel(LogLevel::Exception);
    const ScopeExit speakAgain([] { Log::SetTerminalLevel(LogLevel::Warning); });
    LoadRaceContent();
    // The job's races take a few cars in turn, and would each read the car of the race before again.
    AssetLoader::KeepWhatRacesLoad();
    const ArenaData* arena = ArenaData::GetData(type);
    if (!arena || !arena->IsVisible || seedIndex >= arena->Seeds.size()) return;
    const int lanes = static_cast<int>(arena->LanesDatas.size());
    if (lane == MostLanes - 1 && lanes > MostLanes)
        throw std::runtime_error(fmt::format("arenas.json: {} has more than {} lanes", arena->Type, MostLanes));
    if (lane >= lanes) return;

    const int32_t seed = arena->Seeds[seedIndex];
    LaneRecorder recorder(*arena, seed, lane, out);
    RunIndex index;
    recorder.Record(index);
    out.Write(Recordings, fmt::format("index/{}-{}-{}.json", ToInt(type), seed, lane), ToJson(index));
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
            for (int lane = 0; lane < MostLanes; ++lane)
                plan.Add(fmt::format("{}-{}-{}", ToString(type), seed, lane), inputs,
                         [type, seed, lane](Output& out) { RecordLane(type, seed, lane, out); });
    }
}

// The whole of the race's code, since its road, camera, input and the car's model take part in a race too, and the
// rules that it shares with the server.
const RegisterStage stage({.Name = "recordings",
                           .Code = {"tools/bake/recordings", "src/engine/physics", "src/engine/scene",
                                    "src/engine/assets", "src/core/content", "src/race",
                                    "src/player/rows/VehicleSaveData.cpp", "src/data/shared/RaceRules.h",
                                    "src/data/arenas/RaceStart.h"},
                           .MakePlan = PlanRecordings,
                           .NeedsBundles = true});

}  // namespace
}  // namespace vx::bake
