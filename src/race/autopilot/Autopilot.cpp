#include "race/autopilot/Autopilot.h"

#include <bit>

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
/// A swerve is thought through in steps of this many seconds, and holds its key for at most so many of them.
constexpr float SwerveStep = 1.0f / 60;
constexpr size_t LongestSwerve = 45;
/// About how far the ends of a car are from its middle, for the room that it needs when it runs askew.
constexpr float HalfLength = 2.2f;
/// Traffic that cannot be avoided is braked for from this many seconds away, or from the second by a driver ahead of
/// its aim, who takes no risks.
constexpr float BrakingTime = 1;
constexpr float CarefulBrakingTime = 1.5f;
constexpr float LiftMargin = 6;
/// The share of the top speed above which it lifts off at the most.
constexpr float FlatOut = 1.05f;
/// What a newcomer has on top of the least skilled of the others, in full: the seconds that it takes to act on a
/// thought, the seconds that it sees less far and thinks longer, the metres by which it may think a gap wider, and
/// the lapses a second.
constexpr float NewcomerReaction = 0.4f;
constexpr float NewcomerHorizon = 0.9f;
constexpr float NewcomerThought = 0.2f;
constexpr float NewcomerMisjudgement = 1.2f;
constexpr float NewcomerLapses = 0.35f;
/// After a crash a newcomer finds the gas again within so many seconds; a driver with an aim takes as many as it is
/// ahead of it instead, up to the second.
constexpr float NewcomerRestart = 2.5f;
constexpr float AimedRestart = 8;
/// A practised driver ahead of its aim by a share of it lifts off at a speed lower by so many times that share, down
/// to this share of the speed where it would lift off anyway, and one behind it later, up to flat out.
constexpr float PacingGain = 8;
constexpr float SlowestPacing = 0.6f;
/// A newcomer ahead of its aim by a share of it lapses and misjudges more, by e to the power of so many times that
/// share, and one behind it less.
constexpr float CarelessnessGain = 30;
/// A driver measures its pace from the first time that it goes at this share of its top speed after this share of the
/// way, or from the second share of the way if it never does before: getting up to speed tells nothing of its pace.
constexpr float CruisingFrom = 0.95f;
constexpr float PaceFrom = 0.05f;
constexpr float LatestPaceFrom = 0.3f;

}  // namespace

/// A driver's feel for the car: the way that it takes across the road when a key is held for a while and then let go.
class Autopilot::Swerve {
public:
    Swerve(const PlayerVehicleController& player, float roadWidth)
        : steering(player.GetSteering()),
          speed(std::max(player.AbsoluteSpeed(), VehicleSpeedData::LowestSpeed)),
          roadWidth(roadWidth),
          path{player.GetPosition().x} {}

    void HoldOneStepLonger(int direction) {
        const float x = path[steps];
        steering.Update({.Input = static_cast<float>(direction),
                         .Speed = speed,
                         .IsLeftBlocked = x<-roadWidth, .IsRightBlocked = x> roadWidth},
                        SwerveStep);
        path.at(++steps) = x + MetresPerSecond() * std::sin(steering.Heading() * Deg2Rad) * SwerveStep;
    }

    float HoldTime() const { return static_cast<float>(steps) * SwerveStep; }
    float MetresPerSecond() const { return PlayerVehicleController::KPH2MPS(speed); }

    float XAt(float time) const {
        const float x = time < HoldTime() ? path[static_cast<size_t>(time / SwerveStep)]
                                          : path[steps] + DriftAfterRelease(time - HoldTime());
        return Clamp(x, -roadWidth, roadWidth);
    }

private:
    /// The steering fades at one rate while the heading that it gave straightens at another.
    float DriftAfterRelease(float time) const {
        const float centring = steering.CentringRate(speed);
        const float release = steering.ReleaseRate() + (std::abs(steering.ReleaseRate() - centring) < 0.05f ? 0.1f : 0);
        const float fading =
            PlayerSteering::FullTurnAngle * steering.TurnRate(speed) * steering.Steering / (centring - release);
        const auto decayed = [time](float rate) { return (1 - std::exp(-rate * time)) / rate; };
        return MetresPerSecond() * Deg2Rad *
               ((steering.Heading() - fading) * decayed(centring) + fading * decayed(release));
    }

    PlayerSteering steering;
    float speed, roadWidth;
    size_t steps = 0;
    std::array<float, LongestSwerve + 1> path;
};

void Autopilot::Controls::ApplyTo(ControllerTouch& input) const {
    input.SetSide(static_cast<float>(Side));
    if (Gas) input.SetGas();
    if (Brake) input.SetBrake();
    if (Nitro) input.ChangeNitro();
}

Autopilot::Autopilot(float skill, int32_t seed, float attention)
    : skill(Clamp01(skill)),
      inexperience(Clamp01(1 - skill / NewcomerSkill)),
      attention(Clamp01(attention)),
      seed(static_cast<uint32_t>(seed)),
      random(seed) {
    encounters.reserve(64);
}

Autopilot::Controls Autopilot::Decide(float deltaTime) {
    const GameLogicManager* race = GameLogicManager::Instance();
    const auto* vehicles = GameLogicManager::GetModule<VehicleManager>();
    if (!race || race->State() != GameState::Ingame || vehicles->GetPlayerController()->IsCrash) {
        untilNextThought = 0;
        pending.reset();
        if (race && vehicles->GetPlayerController()->IsCrash) {
            const float longest = inexperience * NewcomerRestart;
            if (inexperience > 0) untilGas = longest * static_cast<float>(random.NextDouble());
            // With an aim, once it knows its pace, it takes as long as it is ahead of it.
            if (aim && Finishing()) untilGas = std::clamp(Ahead(), 0.0f, std::max(longest, AimedRestart));
        }
        return {};
    }
    const PlayerVehicleController& player = *vehicles->GetPlayerController();
    if (!paceFrom) {
        const float progress = vehicles->GetProgress(0);
        if ((progress >= PaceFrom && player.Speed >= CruisingFrom * player.TopSpeed()) || progress >= LatestPaceFrom)
            paceFrom = {race->ElapsedIngameTime, progress};
    }
    // Ahead of its aim, a driver more practised than new takes no risks for nitro, lets it go, and brakes early.
    const bool isPacing = aim && inexperience <= 0.5f && Ahead() > 0;

    bool fireNitro = false;
    untilNextThought -= deltaTime;
    if (untilNextThought <= 0) {
        const float speed = PlayerVehicleController::KPH2MPS(player.AbsoluteSpeed());
        LookAhead(*vehicles->GetPlayerVehicle(), speed * PlayerVehicleController::ForwardFactor);
        // A newcomer ahead of its aim grows careless, and one behind it takes care.
        const float carelessness = aim && inexperience > 0 ? std::exp(CarelessnessGain * Ahead() / *aim) : 1;
        if (inexperience > 0)
            misjudgement = inexperience * NewcomerMisjudgement * static_cast<float>(random.NextDouble()) * carelessness;
        const Choice acting{side, holdTime, mustBrake};
        nearMissReward = isPacing ? -1 : Lerp(-1, 4, skill);
        Plan(player, WorldData::GetData(race->Data().WorldType)->RoadWidth,
             isPacing ? CarefulBrakingTime : BrakingTime);
        fireNitro = WantsNitro(player) || (isPacing && player.NitroState != 0);
        if (inexperience > 0) {
            pending = Choice{side, holdTime, mustBrake};
            untilActing = inexperience * NewcomerReaction;
            std::tie(side, holdTime, mustBrake) = std::tuple(acting.Side, acting.HoldTime, acting.MustBrake);
        }

        untilNextThought = Lerp(0.35f, 0.1f, skill) + inexperience * NewcomerThought;
        const float lapsesPerSecond = 0.12f * (1 - skill) * (1 - skill) + inexperience * NewcomerLapses * carelessness;
        if (!mustBrake && random.NextDouble() < lapsesPerSecond * untilNextThought)
            untilNextThought = DrawBetween(random, 1.5f, 3);
    }
    if (pending && (untilActing -= deltaTime) <= 0) {
        std::tie(side, holdTime, mustBrake) = std::tuple(pending->Side, pending->HoldTime, pending->MustBrake);
        pending.reset();
    }
    if (holdTime < SwerveStep / 2) side = 0;
    holdTime -= deltaTime;
    untilGas -= deltaTime;
    return {.Side = side, .Gas = WantsGas(player), .Brake = mustBrake, .Nitro = fireNitro};
}

void Autopilot::LookAhead(const VehicleLogic& car, float forwardSpeed) {
    const float horizon = Lerp(1.8f, 2.6f, skill) - inexperience * NewcomerHorizon;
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
        if (!other->CarModel || !Notices(*other)) continue;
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

/// Whether a car is among those that it notices at all, the same at every look.
bool Autopilot::Notices(const TrafficCarData& car) const {
    if (attention >= 1) return true;
    uint32_t hash = seed * 2654435761u;
    for (float value : {car.LaneRandom, car.MaxSpeed}) hash = (hash ^ std::bit_cast<uint32_t>(value)) * 16777619u;
    hash ^= hash >> 15;
    return static_cast<float>(hash * 2246822519u >> 8) < attention * static_cast<float>(1 << 24);
}

/// Weighs letting go of the keys against holding either one for any time.
void Autopilot::Plan(const PlayerVehicleController& player, float roadWidth, float brakingTime) {
    const Swerve handsOff(player, roadWidth);
    const int heldSide = std::exchange(side, 0);
    Outlook best = Judge(handsOff);
    for (int direction : {-1, 1}) {
        Swerve swerve = handsOff;
        for (size_t step = 1; step <= LongestSwerve; ++step) {
            swerve.HoldOneStepLonger(direction);
            if (step % 2 == 0) continue;
            Outlook outlook = Judge(swerve);
            outlook.Cost += 5 * swerve.HoldTime() + (direction == heldSide ? 0.0f : 1.0f);
            if (outlook.Cost < best.Cost) {
                best = outlook;
                side = direction;
                holdTime = swerve.HoldTime();
            }
            if (swerve.XAt(Infinity) * static_cast<float>(direction) >= roadWidth) break;
        }
    }
    isRoadClear = !best.Threat;
    mustBrake = best.Threat && !best.Threat->IsOncoming && best.Threat->From > 0 && best.Threat->From < brakingTime;
}

Autopilot::Outlook Autopilot::Judge(const Swerve& swerve) const {
    // The middle of the road leaves a way out on both sides.
    const float restX = swerve.XAt(Infinity);
    Outlook outlook{.Cost = 0.02f * restX * restX};
    for (const Encounter& encounter : encounters) {
        const auto [left, right] = std::minmax({swerve.XAt(encounter.From), swerve.XAt(encounter.Until)});
        const float skew = (right - left) / (swerve.MetresPerSecond() * (encounter.Until - encounter.From));
        const float gap = std::max(encounter.Left - right, left - encounter.Right) - HalfLength * skew +
                          (encounter.IsPickup ? 0 : misjudgement);
        if (encounter.IsPickup) {
            if (gap < 0) outlook.Cost -= Lerp(2, 6, skill);
        } else if (gap < SafeGap) {
            // What is far off can still be dodged with a second swerve.
            const float urgency = std::exp(-2.5f * encounter.From);
            outlook.Cost += (gap < 0 ? 400 - 50 * gap : 150 * (1 - gap / SafeGap)) * urgency;
            if (gap < 0 && (!outlook.Threat || encounter.From < outlook.Threat->From)) outlook.Threat = &encounter;
        } else if (gap < NearMissGap) {
            outlook.Cost -= nearMissReward;
        }
    }
    return outlook;
}

bool Autopilot::WantsGas(const PlayerVehicleController& player) {
    // A newcomer keeps the gas down, whatever its aim.
    float cruisingShare = Lerp(Lerp(0.8f, FlatOut, skill), FlatOut, inexperience);
    if (aim && inexperience < 1) {
        const float practice = 1 - inexperience;
        cruisingShare = std::clamp(cruisingShare * (1 - PacingGain * practice * Ahead() / *aim),
                                   cruisingShare * Lerp(1, SlowestPacing, practice), FlatOut);
    }
    const float cruisingSpeed = player.TopSpeed() * cruisingShare;
    isLifting = player.Speed > cruisingSpeed - (isLifting ? LiftMargin : 0);
    return !mustBrake && !isLifting && untilGas <= 0;
}

std::optional<float> Autopilot::Finishing() const {
    const float progress = GameLogicManager::GetModule<VehicleManager>()->GetProgress(0);
    const float elapsed = GameLogicManager::Instance()->ElapsedIngameTime;
    // The start, where it gets up to speed, tells nothing of its pace.
    if (!paceFrom || progress <= paceFrom->second) return std::nullopt;
    const auto [since, from] = *paceFrom;
    return elapsed + (1 - progress) * (elapsed - since) / (progress - from);
}

float Autopilot::Ahead() const {
    const std::optional<float> finishing = Finishing();
    return aim && finishing ? *aim - *finishing : 0;
}

bool Autopilot::WantsNitro(const PlayerVehicleController& player) const {
    // A newcomer waits for a full tank, and then fires it wherever it is.
    const float share = Lerp(Lerp(0.75f, 0.35f, skill), 1.0f, inexperience);
    // Ahead of its aim, a driver keeps it, or a newcomer forgets it.
    if (aim && Ahead() > 0) return false;
    return (isRoadClear || inexperience > 0.5f) && player.NitroState == 0 &&
           player.NitroDuration >= player.NitroMaxDuration * share;
}

}  // namespace vx
