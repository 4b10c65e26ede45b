#include "race/autopilot/Autopilot.h"

#include "data/arenas/WorldData.h"
#include "race/GameLogicManager.h"
#include "race/SetupRandom.h"
#include "race/powerups/PowerupManager.h"
#include "race/traffic/TrafficCar.h"
#include "race/traffic/TrafficManager.h"
#include "race/vehicles/Colliders.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"

namespace vx {
namespace {

/// Gaps beside a traffic car, in metres: less than the first is a danger, less than the second earns nitro.
constexpr float SafeGap = 0.4f;
constexpr float NearMissGap = 0.85f;
constexpr float PickupReach = 1.2f;
/// The distance between two places across the road that are weighed against each other.
constexpr float PlanStep = 0.45f;
/// Traffic that cannot be avoided is braked for from this many seconds away.
constexpr float BrakingTime = 1;
constexpr float LiftMargin = 6;

}  // namespace

/// A driver's feel for the car: where it will end up, and what a touch of the keys does.
struct Autopilot::Handling {
    Handling(const PlayerVehicleController& player, float roadWidth) : X(player.GetPosition().x), RoadWidth(roadWidth) {
        const PlayerSteering& steering = player.GetSteering();
        const float speed = std::max(player.AbsoluteSpeed(), VehicleSpeedData::LowestSpeed);
        const float sidewaysSpeed =
            PlayerVehicleController::KPH2MPS(speed) * std::sin(PlayerSteering::FullTurnAngle * Deg2Rad);
        const float turnRate = std::max(steering.TurnRate(speed), 0.1f);
        Steering = steering.Steering;
        SettlingTime = 1 / steering.CentringRate(speed);
        SidewaysAcceleration = sidewaysSpeed * turnRate;
        Tap = SidewaysAcceleration * SettlingTime / steering.ReleaseRate();
        const float drift = sidewaysSpeed * SettlingTime * steering.Heading() / PlayerSteering::FullTurnAngle;
        RestX = Clamp(X + drift + Tap * Steering, -roadWidth, roadWidth);
    }

    /// How much farther from `RestX` the shortest press in that direction takes the car.
    float LeastMove(float direction) const { return Tap * std::max(1 - Steering * direction, 0.0f); }
    float TimeToReach(float target) const {
        return 0.1f + std::sqrt(std::abs(target - RestX) / SidewaysAcceleration) + 2 * SettlingTime;
    }

    float X, RoadWidth;
    /// Where the car comes to run straight if the keys are let go now.
    float RestX;
    float Steering;
    /// How far the shortest press moves a car that runs straight.
    float Tap;
    float SettlingTime;
    float SidewaysAcceleration;
};

void Autopilot::Controls::ApplyTo(ControllerTouch& input) const {
    input.SetSide(static_cast<float>(Side));
    if (Gas) input.SetGas();
    if (Brake) input.SetBrake();
    if (Nitro) input.ChangeNitro();
}

Autopilot::Autopilot(float skill, int32_t seed) : skill(Clamp01(skill)), random(seed) {
    encounters.reserve(64);
}

Autopilot::Controls Autopilot::Decide(float deltaTime) {
    const GameLogicManager* race = GameLogicManager::Instance();
    const auto* vehicles = GameLogicManager::GetModule<VehicleManager>();
    if (!race || race->State() != GameState::Ingame || vehicles->GetPlayerController()->IsCrash) {
        untilNextThought = 0;
        return {};
    }
    const PlayerVehicleController& player = *vehicles->GetPlayerController();
    const Handling handling(player, WorldData::GetData(race->Data().WorldType)->RoadWidth);

    bool fireNitro = false;
    untilNextThought -= deltaTime;
    if (untilNextThought <= 0) {
        const float speed = PlayerVehicleController::KPH2MPS(player.AbsoluteSpeed());
        LookAhead(*vehicles->GetPlayerVehicle(), speed * PlayerVehicleController::ForwardFactor);
        Plan(handling);
        fireNitro = WantsNitro(player);

        untilNextThought = Lerp(0.35f, 0.1f, skill);
        const float lapsesPerSecond = 0.12f * (1 - skill) * (1 - skill);
        if (!mustBrake && random.NextDouble() < lapsesPerSecond * untilNextThought)
            untilNextThought = DrawBetween(random, 1.5f, 3);
    }
    return {.Side = SteerTowards(handling), .Gas = WantsGas(player), .Brake = mustBrake, .Nitro = fireNitro};
}

void Autopilot::LookAhead(const VehicleLogic& car, float forwardSpeed) {
    const float horizon = Lerp(1.8f, 2.6f, skill);
    const float z = car.Owner()->Position().z;
    const Vec3 ownSize = car.VCollider->Box().Size;
    const auto note = [&](Encounter encounter, float distance, float length, float speed) {
        const float reach = (length + ownSize.z) / 2;
        const float closing = std::max(forwardSpeed - speed, 1.0f);
        encounter.From = std::max((distance - z - reach) / closing, 0.0f);
        encounter.Until = (distance - z + reach) / closing;
        if (encounter.Until > 0 && encounter.From < horizon) encounters.push_back(encounter);
    };

    encounters.clear();
    for (const TrafficCarData* other : GameLogicManager::GetModule<TrafficManager>()->Lanes().carDatas) {
        if (!other->CarModel) continue;
        // A car that blinks is taken to need all the road up to its new lane.
        const float x = other->CarModel->Owner()->Position().x;
        const Vec3 size = other->CarModel->Box().Size;
        const float reach = (size.x + ownSize.x) / 2;
        const bool isOncoming = other->LaneData->isOpposite;
        note({.Left = std::min(x, other->LanePosX()) - reach,
              .Right = std::max(x, other->LanePosX()) + reach,
              .IsOncoming = isOncoming},
             other->Distance, size.z, isOncoming ? -other->CurrentSpeed : other->CurrentSpeed);
    }
    for (const Pickup& pickup : GameLogicManager::GetModule<PowerupManager>()->Pickups()) {
        const float x = pickup.LaneData->PosX;
        if (pickup.Model)
            note({.Left = x - PickupReach, .Right = x + PickupReach, .IsPickup = true}, pickup.Distance, 0,
                 Pickup::Speed);
    }
}

/// Weighs letting go of the keys against every place that a press can reach.
void Autopilot::Plan(const Handling& handling) {
    const float previousTarget = targetX;
    targetX = handling.RestX;
    Outlook best = Judge(handling, targetX);
    for (float direction : {-1.0f, 1.0f}) {
        float target = handling.RestX + direction * (handling.LeastMove(direction) + 0.15f);
        for (; target * direction < handling.RoadWidth + PlanStep; target += direction * PlanStep) {
            const float onRoad = Clamp(target, -handling.RoadWidth, handling.RoadWidth);
            Outlook outlook = Judge(handling, onRoad);
            const bool isNewIdea = std::abs(onRoad - previousTarget) > PlanStep;
            outlook.Cost += 0.3f * std::abs(onRoad - handling.RestX) + (isNewIdea ? 1.0f : 0.0f);
            if (outlook.Cost < best.Cost) {
                best = outlook;
                targetX = onRoad;
            }
        }
    }
    isRoadClear = !best.Threat;
    mustBrake = best.Threat && !best.Threat->IsOncoming && best.Threat->From > 0 && best.Threat->From < BrakingTime;
}

Autopilot::Outlook Autopilot::Judge(const Handling& handling, float target) const {
    // A car that must turn round first carries on a little.
    const bool mustReverse = (handling.RestX - handling.X) * (target - handling.X) < 0;
    const float start = mustReverse ? Lerp(handling.X, handling.RestX, 0.5f) : handling.X;
    const float moveTime = handling.TimeToReach(target);

    // The middle of the road leaves a way out on both sides.
    Outlook outlook{.Cost = 0.02f * target * target};
    for (const Encounter& encounter : encounters) {
        const float least = SmoothStep(start, target, encounter.From / moveTime);
        const float most = Lerp(start, target, 1.6f * encounter.Until / moveTime);
        const float gap = std::max(encounter.Left - std::max(least, most), std::min(least, most) - encounter.Right);
        if (encounter.IsPickup) {
            if (gap < 0) outlook.Cost -= Lerp(2, 6, skill);
        } else if (gap < SafeGap) {
            const float soonness = 1 / (0.4f + encounter.From);
            outlook.Cost += (gap < 0 ? 100 - 20 * gap : 100 * (SafeGap - gap)) * soonness * soonness;
            if (gap < 0 && (!outlook.Threat || encounter.From < outlook.Threat->From)) outlook.Threat = &encounter;
        } else if (gap < NearMissGap) {
            outlook.Cost -= Lerp(-1, 4, skill);
        }
    }
    return outlook;
}

int Autopilot::SteerTowards(const Handling& handling) const {
    const float offset = targetX - handling.RestX;
    const float direction = Sign(offset);
    return std::abs(offset) > 0.7f * handling.LeastMove(direction) + 0.1f ? static_cast<int>(direction) : 0;
}

bool Autopilot::WantsGas(const PlayerVehicleController& player) {
    const float cruisingSpeed = player.TopSpeed() * Lerp(0.8f, 1.05f, skill);
    isLifting = player.Speed > cruisingSpeed - (isLifting ? LiftMargin : 0);
    return !mustBrake && !isLifting;
}

bool Autopilot::WantsNitro(const PlayerVehicleController& player) const {
    return isRoadClear && player.NitroState == 0 &&
           player.NitroDuration > player.NitroMaxDuration * Lerp(0.75f, 0.35f, skill);
}

}  // namespace vx
