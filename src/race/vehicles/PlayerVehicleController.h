/// Drives the player's car: gears, nitro and steering from the input, the reactions to contacts, and the recording.
/// Speeds are in km/h here.
#pragma once

#include <optional>

#include "base/Object.h"
#include "data/shared/RaceRules.h"
#include "data/vehicles/VehicleStatData.h"
#include "race/input/ControllerTouch.h"
#include "race/playback/RacePlaybackRecorder.h"
#include "race/vehicles/CrashSlide.h"
#include "race/vehicles/PlayerSteering.h"
#include "race/vehicles/VehicleSpeedData.h"

namespace vx {

class VehicleLogic;
struct VehicleData;
struct WorldData;

class PlayerVehicleController final : public Object {
public:
    /// A car covers this much more road than its speed says.
    static constexpr float ForwardFactor = RaceRules::ForwardFactor;
    static constexpr float KPH2MPS(float kph) { return kph * RaceRules::MetresPerSecondPerKph; }

    /// Draws the gear table's shift points from `setupRandom`, and starts recording.
    void Init(const WorldData& world, const VehicleData& vehicleData, Ref<VehicleLogic> car,
              const VehicleStatData& carStat, SeededRandom& setupRandom);
    /// Makes the input anew from the player's settings.
    void InitController();
    void Update(float deltaTime);

    /// Adds a share of the tank, and flashes the paint.
    void AddNitro(float percent);
    void SetCrash(bool crash, Vec3 obstacle);
    /// Sends the car on after a crash, protected until it is clear of the traffic.
    void Revive();
    void SetSlowDownCrash(bool on);
    /// A traffic car touches the right side (+1) or the left (-1); the strength, 0 to 1, grows with the angle.
    void SetSlam(bool enable, int side, float strength);
    void Finished();
    /// From now on the car takes no input and coasts to a stop.
    void SetOutroUpdate(bool value) { isOutroUpdate = value; }
    void StopEngine();

    /// The speed that the HUD shows: `Speed` with the nitro's share, never more than the car's top speed with nitro.
    float AbsoluteSpeed() const;
    float TopSpeed() const { return speedData.Gears.back().MaxSpeed; }
    float GetNitroTankSizeRelative() const { return stat.MaxNitro / 100; }
    Vec3 GetPosition() const;
    const VehicleData& GetVehicleData() const { return *data; }
    const PlayerSteering& GetSteering() const { return *steering; }
    /// The same object for the whole race.
    ControllerTouch& GetController() { return controller; }
    const RacePlaybackRecorder& GetPlaybackRecorder() const { return *recorder; }

    float Speed = 0;
    bool IsCrash = false;
    bool IsSlowDownCrash = false;
    /// The band of the gear table, from 0, and the place in it, 0 to 1.
    int ActualGear = 0;
    float GearProgress = 0;
    bool IsAccelerating = true;
    /// From a brake step until the next throttle step.
    bool IsBraking = false;
    /// During a side contact, -1 blocks steering to the right and +1 to the left.
    int SideControlRestriction = 0;
    /// 0 is off and 1 is on.
    int NitroState = 0;
    /// Seconds of nitro in the tank, and the most that it holds.
    float NitroDuration = 0;
    float NitroMaxDuration = 0;

private:
    const VehicleSpeedData::GearData& Band(int gear) const { return speedData.Gears[static_cast<size_t>(gear)]; }
    bool HasHigherGear() const { return ActualGear + 1 < static_cast<int>(speedData.Gears.size()); }

    void Control(float deltaTime);
    void UpdateCrash(float deltaTime);
    void UpdateOutro(float deltaTime);
    void UpdateRevive(float deltaTime);
    bool CheckTrafficCollider() const;
    void ReadNitroInput();
    void UsePedals(float deltaTime);
    void FeedEngine(bool isGas);
    void SteerAndMove(float deltaTime);

    void Acceleration(float deltaTime);
    void Brake(float deltaTime);
    void Neutral(float deltaTime);
    void Slowdown(float rate, float deltaTime);
    void FollowSpeedDown();
    void SetGear(int gear);
    void MatchGearProgress();

    void NitroUpdate(float deltaTime);
    void NitroOff();
    void PlayCarNitroFX();
    void UpdateCarNitroFX(float deltaTime);

    Ref<VehicleLogic> vehicle;
    const VehicleData* data = nullptr;
    const WorldData* worldData = nullptr;
    VehicleStatData stat;
    VehicleSpeedData speedData;
    ControllerTouch controller{false, 0};
    std::optional<PlayerSteering> steering;
    std::optional<RacePlaybackRecorder> recorder;

    /// Zero until the first gear is set, so the first touch of the throttle completes the lowest band: a rolling start.
    float gearTime = 0;
    /// The pedals are ignored until this is negative, which takes one step.
    float shiftingTimer = 0;
    /// In km/h a second.
    float brakingPower = 0;
    /// The body's lean, 0 to 1.
    float braking = 0;
    float nitroPower = 0;
    /// How far the nitro's share of the speed has built up, 0 to 1.
    float nitroProgress = 0;
    float topSpeedWithNitro = 0;
    std::optional<float> nitroFXProgress;

    std::optional<CrashSlide> crashSlide;
    float reviveTime = 0;
    bool finished = false;
    float finishCountDown = 3;
    bool isOutroUpdate = false;
    std::optional<float> outroInitSpeed;
    float outroTime = 0;
};

}  // namespace vx
