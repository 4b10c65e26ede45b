/// A whole race with no mode, no HUD and no server, driven by the autopilot: what tests, benchmarks, the baker and
/// picture tools run. It takes the scene over, and leaves it empty.
#pragma once

#include <limits>
#include <optional>

#include "data/missions/MissionData.h"
#include "race/GameLogicManager.h"
#include "race/autopilot/Autopilot.h"

namespace vx {

/// Loads the balance database, unless one is loaded, and every bundle of the content folder, on-demand ones too.
void LoadRaceContent();

/// Generated bots on the lanes from the left.
std::vector<Ref<RaceInfoSaveData>> MakeBots(int32_t seed, int count);
/// The opponent that replays a finished run, as it would arrive from the server.
Ref<RaceInfoSaveData> MakeReplay(const RaceInfoSaveData& run);

struct RaceSetup {
    ArenaType Arena = ArenaType::Arena1;
    /// These two are the arena's unless given.
    std::optional<WorldType> World;
    std::optional<int32_t> TrackLength;
    /// Leaving the road and its scenery out changes nothing in a race, and makes it start sooner.
    bool HasScenery = true;
    /// Leaving the camera and the bend of the road alone changes nothing in a race, and makes each step cheaper.
    bool IsWatched = true;
    VehicleType Vehicle = VehicleType::Car_001;
    /// Of all four of the car's upgrades.
    int StatLevel = 0;
    int32_t Seed = 0;
    /// Drawn unless given.
    std::optional<int> Lane;
    std::vector<Ref<RaceInfoSaveData>> Opponents;
    std::optional<MissionData> Mission;
    /// The autopilot's. With none, the caller works the controls.
    std::optional<float> Skill = 1;
    /// What decides the autopilot's lapses; drawn from the seed and the lane unless given.
    std::optional<int32_t> AutopilotSeed;
    /// The share of the traffic that the autopilot notices.
    float Attention = 1;
    /// That of a race against three opponents. The traffic moves meanwhile, so a replay fits only the same countdown.
    int Countdown = 8;
    int CameraMode = 0;
    vx::IntroType IntroType = vx::IntroType::focusOnCar;
};

class StandaloneRace final : public Object {
public:
    static constexpr float StepTime = 1.0f / 60;

    struct Tally {
        int NearMisses = 0, Pickups = 0, Crashes = 0, Overtakes = 0;
    };

    /// Leaves the race at the start of its intro.
    static Ref<StandaloneRace> Create(const RaceSetup& setup);
    ~StandaloneRace() override;

    /// One step of the race alone, which is all that its outcome depends on.
    void Step(float deltaTime = StepTime);
    /// The same within a whole frame of the engine, so that effects, animations and tasks run too.
    void Frame(float deltaTime = StepTime);
    /// Steps until the player has finished, and gives the player's result. Throws if that takes absurdly long.
    const VehicleResult& Run();
    /// The same, unless the race goes on for longer than `seconds`: then it stops there, and there is no result.
    const VehicleResult* Run(float seconds);
    /// Steps until the player has come that share of the way, unless the race ends first or goes on for longer than
    /// `seconds`; gives whether it got there.
    bool RunTo(float share, float seconds = std::numeric_limits<float>::max());
    /// The same holding the gas and nothing else, as a race with no skill: no steering, no brake, no nitro.
    const VehicleResult& RunFlatOut();
    bool IsFinished() const { return logic->State() == GameState::Outro; }

    GameLogicManager& Logic() const { return *logic; }
    PlayerVehicleController& Player() const { return *player; }
    /// The autopilot that drives, if one does.
    Autopilot* Driver() { return autopilot ? &*autopilot : nullptr; }
    VehicleLogic& PlayerCar() const { return *playerCar; }
    /// What has happened to the player so far.
    const Tally& Counts() const { return tally; }

private:
    class Stepper;

    void Start(const RaceSetup& setup);
    const VehicleResult& Result() const;
    void Update(float deltaTime);
    void OnNearMiss();
    void OnNitroPickup();

    Ref<GameLogicManager> logic;
    Ref<PlayerVehicleController> player;
    Ref<VehicleLogic> playerCar;
    std::optional<Autopilot> autopilot;
    Tally tally;
};

}  // namespace vx
