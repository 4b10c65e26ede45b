/// Records the autopilot in every arena, so that a new server has runs to race against before anyone has driven.

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "data/arenas/ArenaData.h"
#include "race/AssetLoader.h"
#include "race/autopilot/StandaloneRace.h"
#include "tools/bake/frame/Stage.h"
#include "tools/bake/recordings/LaneRecorder.h"

namespace vx::bake {
namespace {

constexpr size_t SeedsPerArena = 2;
/// The lanes that an arena may have, each recorded by a job of its own.
constexpr int MostLanes = 4;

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
    recordings::LaneRecorder(*arena, arena->Seeds[seedIndex], lane, out).Record();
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
