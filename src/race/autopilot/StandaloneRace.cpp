/*
 * Turns a setup into a race record, starts the race loop on it in a fresh scene and drives it to
 * its result. The race advances either within the engine's frames, through a component in the
 * scene, or by direct steps in a loop. Both ways go through the same update, where the autopilot,
 * if there is one, sets the controls before the race moves. Listeners on the race's events keep
 * the tally and grant the player's nitro.
 */
#include "race/autopilot/StandaloneRace.h"

#include "base/Files.h"
#include "core/content/AssetManager.h"
#include "data/DataBase.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/WorldData.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "player/rows/RaceInfoSaveData.h"
#include "race/traffic/TrafficManager.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"

namespace vx {
namespace {

/// Longer than the longest track takes at the lowest speed.
constexpr float LongestRace = 900;

Ref<GameLogicData> MakeRecord(const RaceSetup& setup) {
    const ArenaData& arena = *ArenaData::GetData(setup.Arena);
    const auto car = MakeRef<VehicleSaveData>(0, setup.Vehicle);
    // All four levels are set before the stats are taken from the car below.
    car->PowerLvlIdx = car->HandlingLvlIdx = car->ReactionLvlIdx = car->NitroLvlIdx = setup.StatLevel;

    auto data = MakeRef<GameLogicData>();
    data->ArenaType = setup.Arena;
    data->WorldType = setup.World.value_or(arena.WorldType);
    data->PlayerVehicleSaveData = car;
    data->PlayerVehicleStat = car->GetStatData();
    data->RandomSeed = setup.Seed;
    data->TrackLength = setup.TrackLength.value_or(arena.TrackLenth);
    data->CameraMode = setup.CameraMode;
    data->IntroType = setup.IntroType;
    data->IsWatched = setup.IsWatched;
    const auto segments = static_cast<int32_t>(WorldData::GetData(data->WorldType)->RoadSegments.size());
    // The indexes wrap round the segments of the chosen world, which may not be the arena's own:
    // with 8 segments, index 10 becomes 2. Without scenery the list stays empty.
    if (setup.HasScenery)
        for (int32_t index : arena.Segments) data->RoadSegmentIndexes.push_back(index % segments);
    for (const auto& opponent : setup.Opponents) data->PlaybackDatas.push_back({opponent});
    return data;
}

}  // namespace

void LoadRaceContent() {
    const Path folder = Files::ContentFolder();
    if (!DataBase::Instance()) DataBase::InitInstanceFromBundle(folder / (DataBase::BundleName + std::string(".zip")));
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        // Bundles that are already loaded are passed over, so a second call adds none of them
        // twice.
        const std::string name = file.path().stem();
        if (file.path().extension() == ".zip" && name != Assets::Resources()->Name() &&
            !AssetManager::IsAssetBundleLoaded(name))
            AssetManager::AddAssetBundle(Bundle::Open(file));
    }
}

// The lanes are numbered in the order of the draw, so three bots take lanes 0, 1 and 2.
std::vector<Ref<RaceInfoSaveData>> MakeBots(int32_t seed, int count) {
    SeededRandom random(seed);
    auto bots = RaceInfoSaveData::GetRandomBots(random, count);
    for (int lane = 0; const auto& bot : bots) bot->LaneIndex = lane++;
    return bots;
}

// Works on a copy, so the run itself is left as it was. The run must carry its recorded data.
Ref<RaceInfoSaveData> MakeReplay(const RaceInfoSaveData& run) {
    auto opponent = MakeRef<RaceInfoSaveData>(run);
    opponent->RacePlaybackData = RacePlaybackData::FromJSON(run.Data.value());
    return opponent;
}

/// Runs the race from inside the engine's frames.
class StandaloneRace::Stepper final : public Component {
public:
    // Reads the race's logic at once, so that must exist before this component is made.
    explicit Stepper(StandaloneRace* race)
        : update(race, &StandaloneRace::Update), lateUpdate(race->logic, &GameLogicManager::LateUpdate) {}
    void OnUpdate(float deltaTime) override { update(deltaTime); }
    void OnLateUpdate(float deltaTime) override { lateUpdate(deltaTime); }

private:
    Delegate<void(float)> update, lateUpdate;
};

Ref<StandaloneRace> StandaloneRace::Create(const RaceSetup& setup) {
    auto race = MakeRef<StandaloneRace>();
    race->Start(setup);
    return race;
}

StandaloneRace::~StandaloneRace() {
    // If a later race has taken over the instance, the scene is no longer this one's to clear.
    if (GameLogicManager::Instance() != logic.Get()) return;
    logic->Destroy();
    // Destroying the logic leaves the cars and the road in place; loading the scene again removes
    // them.
    Scenes::Load("Game");
    ShaderGlobals().SetKeyword("DO_CURVE", false);
}

void StandaloneRace::Start(const RaceSetup& setup) {
    if (auto* earlier = GameLogicManager::Instance()) earlier->Destroy();
    Scenes::Load("Game");
    logic = MakeRef<GameLogicManager>();
    SceneObject::Create("StandaloneRace")->AddComponent<Stepper>(this);

    VehicleManager& vehicles = *GameLogicManager::GetModule<VehicleManager>();
    // Lane and mission go to the modules before `Init`, which places everything.
    if (setup.Lane) vehicles.SetPlayerLane(*setup.Lane);
    if (setup.Mission) {
        vehicles.SetMissionData(*setup.Mission);
        GameLogicManager::GetModule<TrafficManager>()->SetMissionData(*setup.Mission);
    }
    logic->Init(MakeRecord(setup));
    logic->SetCountdown(setup.Countdown);
    player = vehicles.GetPlayerController();
    playerCar = vehicles.GetPlayerVehicle();
    // Made after `Init`, because the race writes the start lane into its record there. Without a
    // seed of its own the autopilot mixes the race's seed with that lane: seed 12 gives 13 in lane
    // 1 and 14 in lane 2.
    if (setup.Skill)
        autopilot.emplace(*setup.Skill, setup.AutopilotSeed.value_or(setup.Seed ^ logic->Data().PlayerStartLaneIndex),
                          setup.Attention);

    // The race only announces near misses and pickups; these listeners are what fills the tank.
    GameLogicManager::NearMiss.Add({this, &StandaloneRace::OnNearMiss});
    GameLogicManager::NitroPickup.Add({this, &StandaloneRace::OnNitroPickup});
    GameLogicManager::PlayerCrashed.Add({this, [this] { ++tally.Crashes; }});
    GameLogicManager::OvertakeTraffic.Add({this, [this] { ++tally.Overtakes; }});
    GameLogicManager::SetGameState(GameState::Intro);
}

void StandaloneRace::OnNearMiss() {
    ++tally.NearMisses;
    player->AddNitro(GameLogicManager::NearMissNitro);
}

void StandaloneRace::OnNitroPickup() {
    ++tally.Pickups;
    player->AddNitro(GameLogicManager::PickupNitro);
}

void StandaloneRace::Update(float deltaTime) {
    if (autopilot) autopilot->Decide(deltaTime).ApplyTo(player->GetController());
    logic->Update(deltaTime);
}

// Moves the race without the engine's loop, so nothing else in the scene is updated by it.
void StandaloneRace::Step(float deltaTime) {
    Update(deltaTime);
    logic->LateUpdate(deltaTime);
}

// Reaches the race through the component in the scene. Adding a `Step` to it would move the race
// twice.
void StandaloneRace::Frame(float deltaTime) {
    Loop::Step(deltaTime);
}

const VehicleResult& StandaloneRace::Run() {
    // With the full limit the other overload throws instead of returning null, so the result can
    // be dereferenced.
    return *Run(LongestRace);
}

const VehicleResult* StandaloneRace::Run(float seconds) {
    while (!IsFinished()) {
        // Measured on the race clock. A limit of 60 returns null once the clock is past 60, and a
        // further call can carry on from there; a limit of 2000 is cut to 900 and throws.
        if (logic->ElapsedIngameTime > std::min(seconds, LongestRace)) {
            if (seconds < LongestRace) return nullptr;
            throw std::runtime_error("The race does not end");
        }
        Step();
    }
    return &Result();
}

// True only if the share is reached with the race still running; a finish on the way or running
// out of time gives false.
bool StandaloneRace::RunTo(float share, float seconds) {
    const auto* vehicles = GameLogicManager::GetModule<VehicleManager>();
    while (!IsFinished() && vehicles->GetProgress(0) < share) {
        if (logic->ElapsedIngameTime > std::min(seconds, LongestRace)) return false;
        Step();
    }
    return !IsFinished();
}

const VehicleResult& StandaloneRace::RunFlatOut() {
    if (autopilot) throw std::logic_error("The autopilot drives this race");
    while (!IsFinished()) {
        if (logic->ElapsedIngameTime > LongestRace) throw std::runtime_error("The race does not end");
        // The gas is pressed anew before each step, and nothing steers.
        player->GetController().SetGas();
        Step();
    }
    return Result();
}

// The player's is the result whose save data belongs to none of the opponents. Call it only after
// the finish, since the results are empty until then.
const VehicleResult& StandaloneRace::Result() const {
    const auto& results = logic->VehicleResults();
    const auto& opponents = logic->Data().PlaybackDatas;
    return *std::ranges::find_if(results, [&](const VehicleResult& result) {
        return std::ranges::count(opponents, result.SaveData, &PlaybackData::SaveData) == 0;
    });
}

}  // namespace vx
