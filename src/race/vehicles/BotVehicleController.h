/// Drives an opponent that has no recording. It brakes for what lies just ahead and makes for the neighbouring lane
/// whose next car is farthest away. Its unit of speed is km/h x 0.28, like the arena's `AIParams`.
#pragma once

#include "base/Math.h"
#include "race/vehicles/OpponentController.h"

namespace vx {

class SeededRandom;
class TrafficManager;
struct ArenaData;

class BotVehicleController final : public OpponentController {
public:
    /// Tunes the bot to the arena and to its row's difficulty, with six draws from `setupRandom`.
    BotVehicleController(PlaybackData slot, Ref<VehicleLogic> car, const ArenaData& arena, SeededRandom& setupRandom);

    void Update(float deltaTime) override;
    void SetCrash(bool value) override;
    void SetSlowDownCrash(bool value) override;

private:
    void UpdateSpeed(float closeness, bool isClosingIn, float deltaTime);
    void Steer(Vec3 eye, float targetX, float closeness, float deltaTime);
    float GetNextXTarget(float x) const;
    float LanePenalty(size_t lane) const;

    const ArenaData& arenaData;
    const TrafficManager* traffic;
    float maxSpeed;
    float accelerateAtMinSpeed, accelerateAtMaxSpeed;
    /// An obstacle nearer than this makes the bot choose a lane.
    float turnAwareness = 95;
    float baseTurnSpeed;

    float speed = 0;
    /// Metres sideways in a sixtieth of a second.
    float side = 0;
    float previousMinDist = Infinity;
    float reviveTimer = 0;
    bool crash = false;
};

}  // namespace vx
