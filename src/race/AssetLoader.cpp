/*
 * Loads a race's content into the loader's fields and decides what loaded content may stay in
 * memory between races. Init first makes room, then loads world, cars, camera, powerups and
 * sounds; LetGoOfTheLastRace follows once the race's objects exist. What outlives one loader is in
 * `last`, which tells the next race which world was raced and how far the loading had come.
 */
#include "race/AssetLoader.h"

#include "base/ProcessWide.h"
#include "core/content/AssetManager.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/WorldData.h"
#include "data/client/SoundData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/sound/SoundSource.h"
#include "player/rows/RaceInfoSaveData.h"
#include "race/GameLogicData.h"
#include "race/camera/CameraSetup.h"
#include "race/powerups/PowerupModel.h"
#include "race/road/CurveData.h"
#include "race/road/RoadData.h"
#include "race/traffic/TrafficCar.h"
#include "race/vehicles/VehicleLogic.h"

namespace vx {
namespace {

template <class T>
void Load(Ref<T>& field, const AssetData& asset) {
    field = AssetManager::LoadAsset<T>(asset);
}

template <class T>
void Load(std::vector<Ref<T>>& field, const std::vector<AssetData>& assets) {
    // A failed load leaves an empty element in its place, so each index still matches that of its
    // asset.
    for (const AssetData& asset : assets) Load(field.emplace_back(), asset);
}

template <class T>
void LoadRequired(Ref<T>& field, const AssetData& asset) {
    Load(field, asset);
    if (!field) throw std::runtime_error(fmt::format("The race cannot do without \"{}\"", asset.Path));
}

template <class Record, class Key>
const Record& RecordOf(Key key) {
    // A missing record throws here, so callers can use the reference without a check of their own.
    const Record* record = Record::GetData(key);
    if (!record) throw std::invalid_argument(fmt::format("There is no {} for {}", TypeName(typeid(Record)), key));
    return *record;
}

struct LastRace {
    const WorldData* World = nullptr;
    /// The reading of `Bundle::Asks` once it had loaded.
    std::uint64_t LoadedAt = 0;
    /// Whether the next race in the same world lets go of nothing.
    bool KeepsAll = false;
};

LastRace last;
// The constant exists to run the registration during static initialisation; a reset then forgets
// the last race and KeepsAll together.
[[maybe_unused]] const bool isKept = ProcessWide::OnReset([] { last = {}; });

/// The showroom's cars and the last race's world make room, unless that world is raced again: then its bundle stays,
/// and so does all that the last race loaded. Gives the reading of `Bundle::Asks` that the loading starts from.
std::uint64_t MakeRoomFor(const WorldData& world) {
    // The new world is stored whichever branch runs. Example for the same world: the last race had
    // loaded at reading 40 and the showroom brought it to 55. What was asked for up to 40 stays,
    // the showroom's share goes, and this race loads from 55 on.
    if (std::exchange(last.World, &world) != &world)
        AssetManager::ForgetLoadedAssets("");
    else if (!last.KeepsAll)
        AssetManager::ForgetLoadedAssets(world.Skybox.AssetBundleName, {.After = 0, .UpTo = last.LoadedAt});
    return Bundle::Asks();
}

}  // namespace

void AssetLoader::Init(GameLogicData& data) {
    // Both records are looked up before room is made, so an unknown arena or world throws while
    // the loaded content is still untouched.
    const auto& arena = RecordOf<ArenaData>(data.ArenaType);
    const auto& world = RecordOf<WorldData>(data.WorldType);
    loadingFrom = MakeRoomFor(world);
    worldBundle = world.Skybox.AssetBundleName;
    LoadWorld(world, arena, data.RoadSegmentIndexes);
    LoadVehicles(data);
    LoadCamera();
    LoadPowerups();
    LoadSounds(arena);
}

void AssetLoader::LetGoOfTheLastRace() {
    // Taken even when everything is kept. Continuing from 55, a reading of 70 here keeps what was
    // asked for between the two, besides the world's bundle.
    last.LoadedAt = Bundle::Asks();
    if (!last.KeepsAll) AssetManager::ForgetLoadedAssets(worldBundle, {.After = loadingFrom, .UpTo = last.LoadedAt});
}

void AssetLoader::KeepWhatRacesLoad() {
    last.KeepsAll = true;
}

void AssetLoader::LoadWorld(const WorldData& world, const ArenaData& arena, const std::vector<int32_t>& segments) {
    // Only those that the road is laid from, which a race without scenery has none of.
    RoadSegments.resize(world.RoadSegments.size());
    // The list keeps the world's indexes, and a repeated segment is loaded once: with five
    // segments and the indexes 3, 3, 1, the places 0, 2 and 4 stay empty. An index out of range,
    // or a negative one, which the cast makes huge, throws from at().
    for (const auto index : segments)
        if (const auto at = static_cast<size_t>(index); !RoadSegments.at(at))
            Load(RoadSegments[at], world.RoadSegments[at]);
    Load(TrafficCars, world.TrafficCars);
    Load(TrafficCarsBig, world.TrafficCarsBig);
    Load(Barriers, world.Barriers);
    Load(PoliceCar, world.PoliceCar);
    Load(Skybox, world.Skybox);
    Load(DynEnvmap, world.DynEnvMap);
    LoadRequired(FinishLine, world.FinishLine);
    Load(CurveData, arena.CurveData);
    Load(LensFlare, world.Flare);
    Load(CarCubeMap, world.CarCubeMap);
    Load(RoadLightmaps, arena.RoadLightmaps);
    if (arena.EnableHelicopter) Load(Helicopter, world.Helicopter);
}

void AssetLoader::LoadVehicles(const GameLogicData& data) {
    // Racers in the same type of car share one template.
    const auto loadOnce = [this](VehicleType type) {
        if (!Vehicles.contains(type)) LoadRequired(Vehicles[type], RecordOf<VehicleData>(type).Vehicle_Ingame);
    };
    loadOnce(data.PlayerVehicleSaveData->Type);
    for (const PlaybackData& slot : data.PlaybackDatas) loadOnce(slot.SaveData->VehicleType);
}

void AssetLoader::LoadCamera() {
    Camera = Assets::Load<Template>("GameCamera")->Root()->GetComponent<CameraSetup>();
}

void AssetLoader::LoadPowerups() {
    Load(PowerupModels[PowerupType::Nitro], RecordOf<PowerupData>(PowerupType::Nitro).Model);
}

void AssetLoader::LoadSounds(const ArenaData& arena) {
    using enum SoundType;
    // A sound that is no audio source gets no entry, and PlaySound stays silent for it. The police
    // sounds below skip that test and have fields of their own, so PlaySound does not find them.
    for (SoundType type :
         {Game_Crash, Game_Horn_01, Game_Horn_02, Game_Horn_03, Game_Powerup, Game_Whoosh, Game_Crash2})
        if (const auto& sound = RecordOf<SoundData>(type); sound.isAudioSource) Load(Sounds[type], sound.Asset);
    if (arena.EnablePoliceRadio) {
        Load(PoliceSiren, RecordOf<SoundData>(Game_PoliceSiren).Asset);
        Load(PoliceRadio, RecordOf<SoundData>(Game_PoliceRadio).Asset);
    }
}

}  // namespace vx
