/// All that is seen and heard of a car: paint, wheels, lights, flames, skid marks and sounds. Race and showroom
/// templates both carry it; outside a race only the look is used.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "audio/CarEngineSound.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TextMesh.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "engine/sound/SoundSource.h"
#include "race/visual/VehicleRotateData.h"
#include "race/visual/VehicleWheel.h"

namespace vx {

struct AssetData;
struct VehicleData;
class VehicleSaveData;

class VehicleModel : public Component {
public:
    void SetCarItems(const VehicleSaveData& row);
    void SetCarColor(Color color);
    /// Null clears the vinyl.
    void SetCarVinyl(const AssetData* vinyl);
    /// Null keeps the wheels that are mounted.
    void SetCarWheel(const AssetData* wheel);
    void SetGarageMode(bool on);
    void SetPlateText(const std::string& text);

    /// Readies the car for a race on a road with one lightmap for each kilometre.
    void Init(const VehicleData* data, bool isPlayer, std::vector<Ref<Texture>> lightmaps);
    /// A ghost fades away as it closes in on the player's car.
    void InitGhost(bool isGhost, const Ref<VehicleModel>& player);
    /// Merges the mounted wheels into a front and a rear object for the car to spin; none if it has no wheels.
    std::vector<Ref<SceneObject>> GetActualWheels();
    /// Uploads and compiles all that the dressed car may show in a race, so that nothing stalls later.
    void Prewarm();

    void SetNightLights(bool on);
    void SetCurve(bool enable);
    void SetRevive(bool on);
    void Rotate(float turn1, float turn2, float brake);
    void Brake(bool on);

    void SetNitro(bool on);
    void SetNitroYellow(bool on);
    void SetNitroFXColor(Color color);
    void EnableNitroPickUpFX(bool on);
    void SetNitroPickUpFXProgress(float progress);
    void SetShifting(bool on);
    void Drifting(bool on);
    void SkidmarkUpdate(bool on);
    void StopEmittingSkidmark();
    /// Throws sparks from the left side for -1, and from the right for 1.
    void Collision(int side);

    void UpdateGearProgress(bool isSkidding, int gear, float gearProgress, bool isGas, float velocity);
    void Enable3dSounds();
    void MuteSounds(bool mute);
    void EnableSounds(bool enable);

    void OnUpdate(float deltaTime) override;

    /// A showroom model has no sounds.
    OptionalRef<SoundSource> SkiddingSound, NitroShot, NitroLoop;
    OptionalRef<CarEngineSound> Engine;
    VehicleRotateData RotateData;
    std::vector<WheelPlacement> WheelPlacements;

private:
    using Renderers = std::vector<Ref<Renderer>>;
    using Objects = std::vector<Ref<SceneObject>>;
    using Particles = std::vector<Ref<ParticleSystem>>;

    void TintFlames(int nitroItemId);
    void RemoveWheels();
    /// Lists the renderers and the ghost's materials anew, as baking the wheels changes both.
    void CollectRenderers();
    void SwitchFlames(const Particles& flames, bool on);

    void ScrollReflection(float z);
    void SetGhostFade(float fade);
    void Blink(float deltaTime);
    void ShowRenderers(bool show);
    void SetLightmap(int index);

    float MinRPM = 4000;
    float MaxRPM = 6000;
    float EnvMapSpeed = 1;
    Objects GarageObjects, NormalObjects, NightLights;
    Renderers PaintableRenderers, TailLight, EnvMapScrolling, GhostRenderers;
    std::vector<Ref<TextMesh>> LicencePlates;
    Particles Nitro, NitroYellow, ShiftingFX, Dirt;
    /// The left side's, then the right side's.
    Particles Sparks;
    std::vector<Ref<TrailRenderer>> Skidmarks;
    /// The colours of the normal flame, for the nitro items from id 1 on.
    std::vector<Color> FlameColors;

    const VehicleData* data = nullptr;
    std::vector<Ref<VehicleWheel>> actualWheels;
    Ref<SceneObject> frontBaked, rearBaked, brakeBaked;
    Renderers renderers;
    std::vector<Ref<Material>> ghostMaterials;
    /// Set while this car is a ghost.
    WeakRef<VehicleModel> playerVehicle;
    std::vector<Ref<Texture>> roadLightmaps;
    int roadLightmapIdx = -1;
    bool isPlayer = false;
    /// What all materials were last told; the race repeats it at every step.
    std::optional<bool> isCurved;

    bool isMuted = false;
    float skidVolumeBeforeMute = 0;
    float nitroVolumeBeforeMute = 0;
    bool isReviving = false;
    bool flash = false;
    float reviveFlash = 0;
    bool wasSkidmark = false;
    bool wasShifting = false;
    bool wasBrake = false;
    bool wasNitro = false;
    bool wasNitroYellow = false;
    bool drifting = false;

    BOOST_DESCRIBE_CLASS(VehicleModel, (Component),
                         (SkiddingSound, NitroShot, NitroLoop, Engine, RotateData, WheelPlacements), (),
                         (MinRPM, MaxRPM, EnvMapSpeed, GarageObjects, NormalObjects, NightLights, PaintableRenderers,
                          TailLight, EnvMapScrolling, GhostRenderers, LicencePlates, Nitro, NitroYellow, ShiftingFX,
                          Dirt, Sparks, Skidmarks, FlameColors))
};

}  // namespace vx
