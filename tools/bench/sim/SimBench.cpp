/// How fast a four-car race simulates on one core, with nothing drawn.

#include <cstdlib>
#include <numeric>

#include "player/rows/RaceInfoSaveData.h"
#include "race/autopilot/StandaloneRace.h"
#include "tools/bench/frame/Bench.h"

namespace {
thread_local size_t allocations = 0;
}

// Replaces the allocator of the whole bench program by one that counts. The sanitizers need their own.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max(size, size_t{1}))) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

namespace vx::bench {
namespace {

/// Tells the frames in which a crash begins or ends, or the race moves to another state. Those may allocate; all
/// others, the ordinary driving among traffic, near misses, pickups and the other racers' finishes, should not.
class EventWatch final : public Object {
public:
    void Listen() {
        GameLogicManager::Crash.Add({this, [this](VehicleLogic&, bool, Vec3) { happened = true; }});
        GameLogicManager::GameStateChanged.Add({this, [this](GameState) { happened = true; }});
    }
    /// And forgets it.
    bool Happened() { return std::exchange(happened, false); }

private:
    bool happened = false;
};

void MeasureSimulation() {
    LoadRaceContent();
    // The densest traffic, against one replay and two bots.
    RaceSetup setup{.Arena = ArenaType::Arena20,
                    .World = WorldType::TestWorld,
                    .TrackLength = 6000,
                    .Vehicle = VehicleType::Car_025,
                    .Seed = 1,
                    .Lane = 3};
    const auto replay = MakeReplay(*StandaloneRace::Create(setup)->Run().SaveData);
    setup.Opponents = MakeBots(setup.Seed, 2);
    setup.Opponents.push_back(replay);
    setup.Lane = 2;

    const auto race = StandaloneRace::Create(setup);
    while (race->Logic().State() == GameState::Intro) race->Frame();
    std::vector<double> steps;
    const auto events = MakeRef<EventWatch>();
    events->Listen();
    double steadySteps = 0, allocatingSteps = 0, eventSteps = 0;
    while (!race->IsFinished()) {
        bool allocated = false;
        steps.push_back(SecondsOf([&] {
            const size_t before = allocations;
            race->Frame();
            allocated = allocations != before;
        }));
        if (events->Happened()) {
            ++eventSteps;
        } else {
            ++steadySteps;
            allocatingSteps += allocated;
        }
    }

    const double total = std::accumulate(steps.begin(), steps.end(), 0.0);
    const ptrdiff_t fifth = std::ssize(steps) / 5;
    Report("sim_speed_x", race->Logic().ElapsedIngameTime / total, "x");
    Report("sim_allocating_frames", 100 * allocatingSteps / steadySteps, "%");
    Report("sim_event_frames", eventSteps, "frames");
    // The first fifth is cheaper than all the rest, as the oncoming traffic has yet to arrive.
    Report("sim_step_early_us", Percentile({steps.begin() + fifth, steps.begin() + 2 * fifth}, 0.5) * 1e6, "us");
    Report("sim_step_late_us", Percentile({steps.end() - fifth, steps.end()}, 0.5) * 1e6, "us");
}

const RegisterBench bench("sim", MeasureSimulation);

}  // namespace
}  // namespace vx::bench
