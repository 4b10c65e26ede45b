/// All that is seen and heard of a car: paint, wheels, lights, flames, skid marks and sounds. Race and showroom
/// templates both carry it; outside a race only the look is used.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "race/visual/VehicleRotateData.h"
#include "race/visual/VehicleWheel.h"

namespace vx {

struct AssetData;
class CarEngineSound;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SoundSource;
class TextMesh;
class Texture;
class TrailRenderer;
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
};

}  // namespace vx
