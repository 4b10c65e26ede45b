/// The race module that fetches all the content of a race in one go, so that nothing is loaded while it runs.
/// The objects are templates, to be instantiated; whatever is missing is empty.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/client/PowerupData.h"
#include "data/client/SoundType.h"
#include "data/vehicles/VehicleType.h"
#include "race/IGameLogicModule.h"

namespace vx {

class CameraSetup;
class CurveData;
class Material;
class PowerupModel;
class RoadData;
class SceneObject;
class SoundSource;
class Texture;
class TrafficCar;
class VehicleLogic;
struct ArenaData;
struct WorldData;

class AssetLoader final : public IGameLogicModule {
public:
    /// Throws when there can be no race: with no racer's car, no finish line or no camera.
    void Init(GameLogicData& data) override;
    /// Once the other modules have made the race's objects, which may load more: lets go of what the last race
    /// loaded and this one did not.
    void LetGoOfTheLastRace();
    /// From now on, until the process is reset, a race in the same world as the last lets go of nothing, so that no
    /// car that a race of the process has loaded is read again. For a process that only races, as the baker does,
    /// with one car after another; the game's races make room for the showroom's cars.
    static void KeepWhatRacesLoad();

    /// The world's, of which only those that the race lays its road from are loaded.
    std::vector<Ref<RoadData>> RoadSegments;
    Ref<vx::CurveData> CurveData;
    Ref<SceneObject> FinishLine;
    /// These three only in an arena that has them.
    Ref<SceneObject> Helicopter, PoliceSiren, PoliceRadio;

    Ref<Material> Skybox, LensFlare;
    Ref<Texture> DynEnvmap, CarCubeMap;
    /// One for each kilometre.
    std::vector<Ref<Texture>> RoadLightmaps;

    std::vector<Ref<TrafficCar>> TrafficCars, TrafficCarsBig, Barriers;
    Ref<TrafficCar> PoliceCar;
    std::map<VehicleType, Ref<VehicleLogic>> Vehicles;
    std::map<PowerupType, Ref<PowerupModel>> PowerupModels;
    std::map<SoundType, Ref<SoundSource>> Sounds;
    Ref<CameraSetup> Camera;

private:
    void LoadWorld(const WorldData& world, const ArenaData& arena, const std::vector<int32_t>& segments);
    void LoadVehicles(const GameLogicData& data);
    void LoadCamera();
    void LoadPowerups();
    void LoadSounds(const ArenaData& arena);

    std::string worldBundle;
    /// The reading of `Bundle::Asks` before the race loaded anything.
    std::uint64_t loadingFrom = 0;
};

}  // namespace vx
