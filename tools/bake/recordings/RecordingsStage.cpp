/// Records the autopilot in every arena, so that a new server has runs to race against before anyone has driven.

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
constexpr size_t SeedsPerArena = 3;
constexpr size_t NewestCars = 4;

/// A driver, the state of the driver's car, and the car: a share of the way from the humblest car that a newcomer
/// brings to the strongest that the arena has unlocked.
struct Pace {
    float Skill;
    int StatLevel;
    float Car;
};
/// From a newcomer who crashes often to a practised driver in a car upgraded in full, so that whatever a player's
/// times, some runs on each seed and lane come close to them.
constexpr std::array Paces{Pace{0.05f, 0, 0},    Pace{0.35f, 0, 0},   Pace{0.5f, 0, 0},     Pace{0.5f, 1, 0.2f},
                           Pace{0.65f, 2, 0.2f}, Pace{0.5f, 3, 0.4f}, Pace{0.65f, 3, 0.4f}, Pace{0.5f, 4, 0.6f},
                           Pace{0.65f, 5, 0.6f}, Pace{0.5f, 6, 0.8f}, Pace{0.65f, 7, 0.8f}, Pace{0.5f, 6, 1},
                           Pace{0.65f, 8, 1},    Pace{0.65f, 9, 1},   Pace{0.8f, 9, 1}};

struct RecordedRun {
    int32_t Arena, Seed, Lane;
    float Skill;
    int32_t Vehicle;
    int64_t Time;
    std::string Path;
};
BOOST_DESCRIBE_STRUCT(RecordedRun, (), (Arena, Seed, Lane, Skill, Vehicle, Time, Path))

struct RunIndex {
    std::vector<RecordedRun> Runs;
};
BOOST_DESCRIBE_STRUCT(RunIndex, (), (Runs))

float Power(const VehicleData* car) {
    return car->GetVehicleStatValue(StatType::POWER, 0);
}

/// The cars that the arena allows and has unlocked, from the humblest of the last few that it unlocked, which a
/// newcomer would bring, to the strongest of all, by power.
std::vector<const VehicleData*> CarsFor(const ArenaData& arena) {
    std::vector<const VehicleData*> cars = VehicleData::GetSortedVehicles();
    std::erase_if(cars, [&](const VehicleData* car) {
        const int classBit = 1 << (ToInt(car->ClassType) - ToInt(VehicleClassType::Class_C));
        return car->IsLocked(arena.Type) || (ToInt(arena.VehicleTypeFilter) & classBit) == 0;
    });
    if (cars.empty()) throw std::runtime_error(fmt::format("arenas.json: no unlocked car may enter {}", arena.Type));
    std::vector<const VehicleData*> newest = cars;
    std::ranges::stable_sort(newest, std::greater(), &VehicleData::UnlockArenaIndex);
    newest.resize(std::min(newest.size(), NewestCars));
    const float humblest = Power(std::ranges::min(newest, {}, Power));
    std::erase_if(cars, [&](const VehicleData* car) { return Power(car) < humblest; });
    std::ranges::stable_sort(cars, {}, Power);
    return cars;
}

const VehicleData* CarAt(const std::vector<const VehicleData*>& cars, float share) {
    return cars[std::lround(share * static_cast<float>(cars.size() - 1))];
}

RecordedRun Record(const RaceSetup& setup, const std::string& path, Output& out) {
    const auto race = StandaloneRace::Create(setup);
    const RaceInfoSaveData& run = *race->Run().SaveData;
    out.Write(Recordings, path, *run.Data);
    return {.Arena = ToInt(setup.Arena),
            .Seed = setup.Seed,
            .Lane = run.LaneIndex,
            .Skill = *setup.Skill,
            .Vehicle = ToInt(setup.Vehicle),
            .Time = static_cast<int64_t>(run.Time * RaceInfoSaveData::TimeUnitsPerSecond),
            .Path = path};
}

void RecordArena(ArenaType type, Output& out) {
    // The bake reports a missing asset once by itself; every race would again.
    Log::SetTerminalLevel(LogLevel::Exception);
    const ScopeExit speakAgain([] { Log::SetTerminalLevel(LogLevel::Warning); });
    LoadRaceContent();
    const ArenaData* arena = ArenaData::GetData(type);
    if (!arena || !arena->IsVisible) return;

    const auto cars = CarsFor(*arena);
    RunIndex index;
    for (int32_t seed : std::span(arena->Seeds).first(std::min(arena->Seeds.size(), SeedsPerArena))) {
        for (size_t pace = 0; pace < Paces.size(); ++pace) {
            for (int lane = 0; lane < std::ssize(arena->LanesDatas); ++lane) {
                const RaceSetup setup{.Arena = type,
                                      .HasScenery = false,
                                      .Vehicle = CarAt(cars, Paces[pace].Car)->Type,
                                      .StatLevel = Paces[pace].StatLevel,
                                      .Seed = seed,
                                      .Lane = lane,
                                      .Skill = Paces[pace].Skill};
                index.Runs.push_back(
                    Record(setup, fmt::format("runs/{}/{}-{}-{}.json", ToInt(type), seed, lane, pace), out));
            }
        }
    }
    out.Write(Recordings, fmt::format("index/{}.json", ToInt(type)), ToJson(index));
}

void PlanRecordings(Plan& plan) {
    // A run depends on the balance and on the boxes of cars, traffic, pickups and finish line, but on no scenery.
    std::vector<Path> inputs{Files::ContentFolder() / "bundle.zip", plan.Content("cars")};
    for (const char* table : {"arenas", "world", "vehicles", "vehiclestattypes", "powerup"})
        inputs.push_back(plan.Content("balance") / (table + std::string(".json")));
    for (int arena = ToInt(ArenaType::Arena1); arena < ToInt(ArenaType::Max); ++arena) {
        const auto type = static_cast<ArenaType>(arena);
        plan.Add(ToString(type), inputs, [type](Output& out) { RecordArena(type, out); });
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
