/*
 * Looks ahead for traffic once a step, adjusts the speed, then the steering, and moves the car by
 * the result. Lanes are chosen from the traffic module's data, while braking and the check beside
 * the car use physics casts. A crash suspends `Update` until `SetCrash(false)`, which starts a
 * revive period that runs down inside `Update`.
 */
#include "race/vehicles/BotVehicleController.h"

#include "data/arenas/ArenaData.h"
#include "engine/physics/Physics.h"
#include "player/rows/RaceInfoSaveData.h"
#include "race/GameLogicManager.h"
#include "race/SetupRandom.h"
#include "race/traffic/TrafficCar.h"
#include "race/traffic/TrafficManager.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"

namespace vx {
namespace {

constexpr float MinSpeed = 15;
constexpr float BrakeForce = 50;
constexpr float DistanceAwareness = 50;
/// Metres taken off the free road of a lane that is less pleasant to drive in.
constexpr float OpposingLanePenalty = 100;
constexpr float SideLanePenalty = 25;
constexpr float OpposingSideLanePenalty = 60;
/// A lane change needs this much road.
constexpr float ChangeDistance = 20;
/// Beyond this distance from the centre the bot steers more gently.
constexpr float OuterRoad = 4.5f;
constexpr float ReviveSeconds = 3;

constexpr LayerMask Obstacles = LayerMask::Only(TrafficCar::Layer);

}  // namespace

BotVehicleController::BotVehicleController(PlaybackData slot, Ref<VehicleLogic> car, const ArenaData& arena,
                                           SeededRandom& setupRandom)
    : OpponentController(std::move(slot), std::move(car)),
      arenaData(arena),
      traffic(GameLogicManager::GetModule<TrafficManager>()) {
    const float difficultyMultiplier = GetRaceInfoSaveData()->AIDifficultyMultiplier;
    const AI_Params& params = arena.AIParams;
    // Each draw advances the shared generator, so adding, dropping or reordering one changes this
    // bot and whatever is drawn after it.
    accelerateAtMinSpeed = params.AccelerationMinSpeed * DrawBetween(setupRandom, 0.75f, 1.25f) * difficultyMultiplier;
    accelerateAtMaxSpeed = params.AccelerationMaxSpeed * DrawBetween(setupRandom, 0.75f, 1.25f) * difficultyMultiplier;
    maxSpeed = params.MaxSpeed * DrawBetween(setupRandom, 0.95f, 1.05f);
    baseTurnSpeed = DrawBetween(setupRandom, 0.5f, 1.5f) * 0.1f;
    maxSpeed *= DrawBetween(setupRandom, 0.8f, 1) * difficultyMultiplier;
    turnAwareness *= DrawBetween(setupRandom, 0.8f, 1.2f) * difficultyMultiplier;
}

void BotVehicleController::Update(float deltaTime) {
    if (crash) return;

    const Vec3 eye = vehicle->Model->Position() + Vec3(0, 0.5f, 3);
    const auto hit = Physics::SphereCast(eye, 1, Axis::Forward, DistanceAwareness, Obstacles);
    const float dist = hit ? hit->Distance : DistanceAwareness;
    // 0 on a clear road, nearing 1 at contact. An obstacle 20 m away gives 1 - 20 / 50 = 0.6,
    // which cuts acceleration to 40 % and allows braking at 0.6 x 50 = 30 a second.
    const float closeness = 1 - dist / DistanceAwareness;

    // Braking needs the gap to have shrunk since the step before, so `previousMinDist` may be
    // overwritten only after this call.
    UpdateSpeed(closeness, dist < previousMinDist, deltaTime);
    Steer(eye, dist <= turnAwareness ? GetNextXTarget(eye.x) : eye.x, closeness, deltaTime);
    // The side step is tuned as a step of a sixtieth of a second, and scaled to the step's own length, so that a bot
    // steers alike at any frame rate and in the race's shorter catch-up steps.
    vehicle->Move(speed * deltaTime * PlayerVehicleController::ForwardFactor, side * deltaTime * 60, 0);
    vehicle->Owner()->SetLocalEulerAngles({0, Clamp(side * 100, -15, 15), Clamp(side * 50, -6, 6)});

    if (reviveTimer > 0) {
        reviveTimer -= deltaTime;
        if (reviveTimer <= 0) vehicle->SetRevive(false);
    }
    previousMinDist = dist;
}

void BotVehicleController::SetCrash(bool value) {
    crash = value;
    if (crash) return;
    reviveTimer = ReviveSeconds;
    vehicle->SetRevive(true);
}

void BotVehicleController::SetSlowDownCrash(bool value) {
    // This may take the speed below `MinSpeed`; the next `UpdateSpeed` lifts it back.
    if (value) speed -= 15;
}

void BotVehicleController::UpdateSpeed(float closeness, bool isClosingIn, float deltaTime) {
    const float acceleration = Lerp(accelerateAtMinSpeed, accelerateAtMaxSpeed, InverseLerp(MinSpeed, maxSpeed, speed));
    speed += (1 - closeness) * acceleration * deltaTime;
    if (isClosingIn) speed -= closeness * BrakeForce * deltaTime;
    speed = std::max(std::min(speed, maxSpeed), MinSpeed);
}

void BotVehicleController::Steer(Vec3 eye, float targetX, float closeness, float deltaTime) {
    const float offset = targetX - eye.x;
    // Within 2 m of the target the step tapers off: 1 m away it is half the full rate. An obstacle
    // close ahead raises that rate by up to 0.2.
    const float wanted = (baseTurnSpeed + 0.2f * closeness) * Sign(offset) * SmoothStep(0, 1, std::abs(offset) * 0.5f);
    side = Lerp(side, wanted, 2 * deltaTime);
    if (std::abs(eye.x) > OuterRoad) side = Lerp(side, 0, 5 * deltaTime);
    side = Clamp(side, -1, 1);
    // A side step quicker than the base rate is dropped when traffic lies within 2 m on that side.
    if (std::abs(side) > baseTurnSpeed && Physics::RayCast(eye, Axis::Right * Sign(side), 2, Obstacles)) side = 0;
}

float BotVehicleController::GetNextXTarget(float x) const {
    const auto& lanes = arenaData.LanesDatas;
    std::array<float, TrafficLanes::MaxLanes> nextCar{};
    size_t own = 0;
    for (size_t lane = 0; lane < lanes.size(); ++lane) {
        if (std::abs(lanes[lane].PosX - x) < std::abs(lanes[own].PosX - x)) own = lane;
        nextCar[lane] = traffic->Lanes().NextCarDistance(lane, vehicle->DistanceTaken);
        if (nextCar[lane] == Infinity) return x;
    }

    // Starting from the own lane with a strict comparison makes a tie keep the bot where it is.
    size_t best = own;
    const size_t last = lanes.size() - 1;
    for (size_t lane = own > 0 ? own - 1 : 0; lane <= std::min(own + 1, last); ++lane)
        if (nextCar[lane] - LanePenalty(lane) > nextCar[best] - LanePenalty(best)) best = lane;

    // From an outermost lane the bot moves inwards for a gain of more than `ChangeDistance`,
    // without the room check below.
    if (nextCar[own] < nextCar[best] - ChangeDistance && (own == 0 || own == last))
        return lanes[own == 0 ? 1 : last - 1].PosX;
    // At 500 m the bot makes for a best lane whose next car is at 530 m, but not at 510 m, as 510
    // - 20 lies behind it.
    return nextCar[best] - ChangeDistance < vehicle->DistanceTaken ? x : lanes[best].PosX;
}

float BotVehicleController::LanePenalty(size_t lane) const {
    const bool isOuter = lane == 0 || lane + 1 == arenaData.LanesDatas.size();
    // An outer opposing lane costs 100 + 60 = 160 m, so its next car must be more than 160 m
    // beyond that of an unpenalised lane to win.
    if (arenaData.LanesDatas[lane].isOpposite) return OpposingLanePenalty + (isOuter ? OpposingSideLanePenalty : 0);
    return isOuter ? SideLanePenalty : 0;
}

}  // namespace vx
