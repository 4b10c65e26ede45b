/*
 * Sorts the contacts of a racer's two boxes into slams, slow-downs, crashes, pickups and near
 * misses, and passes the verdict to `GameLogicManager` or the player's controller. The hit box
 * acts mostly on entry, while a near miss is judged when the traffic leaves the wider box. The two
 * are linked through the player's `SideControlRestriction`: leaving the hit box clears it, and a
 * value other than 0 rules out a near miss.
 */
#include "race/vehicles/Colliders.h"

#include "base/CosmeticRandom.h"
#include "engine/scene/ComponentType.h"
#include "race/GameLogicManager.h"
#include "race/powerups/PowerupModel.h"
#include "race/traffic/TrafficCar.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"

namespace vx {
namespace {

constexpr float WidestSlamAngle = 15;
/// How far the two cars must overlap lengthwise to count as side by side.
constexpr float SlamOverlap = 1;

/// Speeds, in metres a second.
constexpr float SlowestCrash = 10;
constexpr float SlowestNearMiss = 5;
constexpr float SlowestWhoosh = 50;

constexpr float PerfectDepth = 0.55f;
constexpr float HornChance = 0.3f;

Ref<TrafficCar> TrafficCarOf(const BoxCollider& box) {
    return box.Owner()->GetComponentInParent<TrafficCar>();
}

/// Null for an opponent's car, and once the race is gone.
PlayerVehicleController* PlayerControllerOf(const Ref<VehicleLogic>& car) {
    const auto* vehicles = GameLogicManager::GetModule<VehicleManager>();
    return vehicles && car == vehicles->GetPlayerVehicle() ? vehicles->GetPlayerController().Get() : nullptr;
}

}  // namespace

VX_COMPONENT(VehicleCollider);
VX_COMPONENT(NearmissCollider);

void RacerTrigger::OnLoaded() {
    // `Box()` dereferences the collider unchecked, so a missing one has to fail here, at load.
    if (!GetComponent<BoxCollider>())
        throw std::invalid_argument("A racer's trigger needs a BoxCollider on its object");
}

void VehicleCollider::OnTriggerEnter(BoxCollider& other) {
    const Ref<VehicleLogic> car = Logic.Lock();
    if (!car) return;
    if (const auto traffic = TrafficCarOf(other)) {
        // Traffic affects any racer, but a powerup is taken by the player's car alone; opponents
        // pass through it.
        HitTraffic(*car, *traffic, other);
    } else if (const auto powerup = other.GetComponent<PowerupModel>(); powerup && PlayerControllerOf(car)) {
        powerup->OnPickUp();
        GameLogicManager::PickupPowerup(powerup->Type);
    }
}

void VehicleCollider::OnTriggerLeave(BoxCollider& other) {
    if (auto* player = PlayerControllerOf(Logic.Lock()); player && TrafficCarOf(other))
        player->SideControlRestriction = 0;
}

void VehicleCollider::HitTraffic(VehicleLogic& car, const TrafficCar& traffic, const BoxCollider& other) const {
    const Vec3 obstacle = other.Owner()->Position();
    if (auto* player = PlayerControllerOf(&car)) {
        // The slam test comes before the untouchable test, so a player's car can be slammed even
        // while untouchable. A strength of 0 is still a slam, since the test is whether there is a
        // value.
        if (const auto strength = SlamStrength(other)) {
            player->SetSlam(true, obstacle.x > Owner()->Position().x ? 1 : -1, *strength);
            return;
        }
    }
    if (car.IsUntouchable()) return;

    // Running into a slightly slower car ahead costs speed rather than a crash: 30 against 22 m/s
    // differs by 8 and slows down, 30 against 15 crashes.
    const bool isAhead = traffic.Owner()->Position().z > car.Owner()->Position().z;
    if (isAhead && std::abs(traffic.ActualSpeed - car.ActualSpeed) < SlowestCrash)
        GameLogicManager::SetSlowDown(car);
    else
        GameLogicManager::SetCrash(car, obstacle);
}

std::optional<float> VehicleCollider::SlamStrength(const BoxCollider& other) const {
    const Vec3 forward = Owner()->Forward();
    const Vec3 otherForward = other.Owner()->Forward();
    const Vec3 otherSize = other.WorldBounds().Size();
    const Vec3 nose = Owner()->Position() + forward * (Box().Size.z / 2);
    const Vec3 otherTail = other.Owner()->Position() - otherForward * (otherSize.z / 2);

    // Three conditions make a slam: headings less than 15 degrees apart, the other's tail more
    // than 1 m behind this nose, and the nose clear of the other's width. Oncoming cars fail the
    // first. The strength grows with the angle: 6 degrees gives 6 / 15 = 0.4.
    const float angle = Angle(otherForward, forward);
    if (angle < WidestSlamAngle && otherTail.z < nose.z - SlamOverlap &&
        std::abs(nose.x - otherTail.x) > otherSize.x / 2)
        return angle / WidestSlamAngle;
    return std::nullopt;
}

void NearmissCollider::OnTriggerEnter(BoxCollider& other) {
    const Ref<VehicleLogic> car = Logic.Lock();
    // The whoosh depends on the racer's own speed, whatever the traffic car's speed is.
    if (!car || car->ActualSpeed <= SlowestWhoosh) return;
    if (const auto traffic = TrafficCarOf(other)) GameLogicManager::PlaySound(SoundType::Game_Whoosh, traffic->Owner());
}

void NearmissCollider::OnTriggerLeave(BoxCollider& other) {
    const Ref<VehicleLogic> car = Logic.Lock();
    const auto* player = PlayerControllerOf(car);
    if (!player || car->IsUntouchable() || player->SideControlRestriction != 0) return;
    const Ref<TrafficCar> traffic = TrafficCarOf(other);
    if (!traffic || car->ActualSpeed - traffic->ActualSpeed <= SlowestNearMiss) return;

    const Vec3 own = Owner()->Position();
    const Vec3 theirs = other.Owner()->Position();
    const float towards = car->Owner()->Position().x < traffic->Owner()->Position().x ? 1 : -1;
    // How deep the facing sides of the two boxes overlap across the road. A 4 m wide box at x = 0
    // ends at 2; a 2 m wide one at 2.4 begins at 1.4, so the depth is 0.6, a perfect near miss.
    const float depth = std::abs((own.x + towards * Box().Size.x / 2) - (theirs.x - towards * other.Size.x / 2));
    GameLogicManager::DoNearmiss(*car, (own + theirs) * 0.5f, depth > PerfectDepth);

    if (CosmeticRandom::Value() < HornChance) {
        const int horn = CosmeticRandom::Range(ToInt(SoundType::Game_Horn_01), ToInt(SoundType::Game_Horn_03) + 1);
        GameLogicManager::PlaySound(static_cast<SoundType>(horn), traffic->Owner());
    }
}

}  // namespace vx
