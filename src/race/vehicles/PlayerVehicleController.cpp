/*
 * Drives the player's car one step at a time. Each step runs one of three paths: the outro, the
 * crash slide, or normal control, which reads nitro and pedals, moves the car, then updates nitro
 * and the recording. `Speed`, `ActualGear` and `GearProgress` describe one state between them: the
 * throttle derives speed from progress, while slowing down derives gear and progress from speed.
 * Nitro is a share on top of `Speed`, added by `AbsoluteSpeed` and folded into `Speed` when the
 * nitro ends. `Init` must run before the first `Update`, since steering and recorder are created
 * there.
 */
#include "race/vehicles/PlayerVehicleController.h"

#include "audio/CarEngineSound.h"
#include "audio/SoundManager.h"
#include "data/arenas/WorldData.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "race/GameLogicManager.h"
#include "race/LocalRacer.h"
#include "race/camera/CameraManager.h"
#include "race/traffic/TrafficCar.h"
#include "race/vehicles/Colliders.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/visual/VehicleModel.h"

namespace vx {
namespace {

/// Shares of the full rate of slowing down.
constexpr float CoastingRate = 0.2f;
// Used when the car is faster than its gear allows once the nitro is off. Of a full rate of 100
// this sheds 30 km/h a second.
constexpr float AfterNitroRate = 0.3f;
constexpr float SlamRate = 0.5f;

// In km/h, taken once per contact and not per second.
constexpr float SlowDownCrashLoss = 15;
constexpr float ReviveSeconds = 3;
constexpr float OutroSeconds = 2;

}  // namespace

// Keeps the addresses of `world` and `vehicleData`, so both must outlive this object. The stats
// run from 0 to 100: a braking stat of 50 gives 70 km/h a second, and a nitro stat of 50 gives a
// tank of 3 seconds. The tank's size is set here but not its content.
void PlayerVehicleController::Init(const WorldData& world, const VehicleData& vehicleData, Ref<VehicleLogic> car,
                                   const VehicleStatData& carStat, SeededRandom& setupRandom) {
    worldData = &world;
    data = &vehicleData;
    vehicle = std::move(car);
    stat = carStat;
    InitController();
    recorder.emplace(*vehicle).StartRecording();

    // Draws from the generator that the rest of the race setup shares, so moving this call changes
    // what later draws return.
    speedData = VehicleSpeedData::GetData(vehicle->Gears, stat.TopSpeed, stat.Acceleration, setupRandom);
    steering.emplace(stat.Handling, world.IsSlipperyRoad);
    brakingPower = Lerp(20, 120, stat.Braking / 100);
    nitroPower = RaceRules::NitroPowerOf(stat);
    topSpeedWithNitro = RaceRules::TopSpeedWithNitro(stat);
    NitroMaxDuration = Lerp(2, 4, stat.MaxNitro / 100);
    vehicle->VModel->EnableNitroPickUpFX(false);
}

// Assigns into the existing member, so references handed out by `GetController` stay valid.
void PlayerVehicleController::InitController() {
    const LocalRacer me = LocalRacer::Current();
    controller = ControllerTouch(me.IsTilt, me.TiltSensitivity);
}

Vec3 PlayerVehicleController::GetPosition() const {
    return vehicle->Owner()->Position();
}

/// A skid keeps the speed that the last nitro left, nitro included, and does not bring it back to the gear: without the
/// cap, the next nitro would add its share to that again, and nitro pressed over and over in a skid would drive the car
/// faster and faster.
float PlayerVehicleController::AbsoluteSpeed() const {
    // `nitroProgress` is still fading at this point, but counts for nothing while the nitro is
    // off.
    if (NitroState == 0) return Speed;
    return std::min(Speed * (1 + nitroPower * nitroProgress * RaceRules::NitroBoost(Speed, stat.TopSpeed)),
                    topSpeedWithNitro);
}

// The outro takes precedence over a crash, and neither of them reads the pedals.
void PlayerVehicleController::Update(float deltaTime) {
    if (isOutroUpdate)
        UpdateOutro(deltaTime);
    else if (IsCrash)
        UpdateCrash(deltaTime);
    else
        Control(deltaTime);

    const GameLogicManager* race = GameLogicManager::Instance();
    if (race && race->HasDevelopmentKeys() && Input::WasKeyReleased(Key::V)) PlayCarNitroFX();
    UpdateCarNitroFX(deltaTime);
}

void PlayerVehicleController::Control(float deltaTime) {
    ReadNitroInput();
    if (finished) {
        finishCountDown -= deltaTime;
        // For 3 seconds after the finish, this coasting step comes on top of whatever the pedals
        // do below.
        if (finishCountDown > 0) Neutral(deltaTime);
    }
    UpdateRevive(deltaTime);
    if (shiftingTimer < 0)
        UsePedals(deltaTime);
    else
        shiftingTimer -= deltaTime;
    SteerAndMove(deltaTime);

    vehicle->VModel->SetNitro(NitroState != 0);
    NitroUpdate(deltaTime);
    recorder->RecordNitroState(NitroState);
    recorder->Update(deltaTime);
    // Set last, so that it includes this step's gear and nitro changes. `FeedEngine` therefore
    // works with the speed of the step before.
    vehicle->ActualSpeed = KPH2MPS(AbsoluteSpeed());
}

// The same input switches nitro on and off. `nitroProgress` is not reset on starting, so what is
// left of the last boost gives the next one a head start.
void PlayerVehicleController::ReadNitroInput() {
    if (!controller.Nitro()) return;
    if (NitroState != 0) {
        NitroOff();
    } else if (NitroDuration > 0) {
        NitroState = 1;
        GameLogicManager::ActivateNitro.Raise();
    } else {
        SoundManager::PlaySound(SoundType::UIBtnClickDisabled);
    }
}

void PlayerVehicleController::UsePedals(float deltaTime) {
    vehicle->VModel->SetShifting(false);
    const bool isBrakePressed = controller.Brake();
    // Running nitro holds the throttle down by itself until the brake is pressed. With both pedals
    // pressed, the throttle wins and the brake is ignored.
    const bool isGas = controller.Gas() || (NitroState > 0 && !isBrakePressed);
    const bool isBrake = isBrakePressed && !isGas;

    if (isGas) Acceleration(deltaTime);
    FeedEngine(isGas);
    if (isBrake)
        Brake(deltaTime);
    else if (!isGas)
        Neutral(deltaTime);

    // The body leans fully into braking in about 0.6 seconds, and comes back in 0.5 under throttle
    // or 1 when coasting.
    const float leanRate = isGas ? -2 : isBrake ? 1.7f : -1;
    braking = Clamp01(braking + leanRate * deltaTime);
    vehicle->VModel->Brake(isBrake);
}

void PlayerVehicleController::FeedEngine(bool isGas) {
    const float velocity = vehicle->ActualSpeed / (TopSpeed() * 1.5f) * 100;
    vehicle->VModel->UpdateGearProgress(steering->IsSkidding(), ActualGear, GearProgress, isGas, velocity);
}

void PlayerVehicleController::SteerAndMove(float deltaTime) {
    const float x = GetPosition().x;
    steering->Update({.Input = controller.Side(),
                      .Speed = AbsoluteSpeed(),
                      .IsLeftBlocked = x < -worldData->RoadWidth || SideControlRestriction > 0,
                      .IsRightBlocked = x > worldData->RoadWidth || SideControlRestriction < 0,
                      .IsAccelerating = IsAccelerating,
                      .IsSlowDownCrash = IsSlowDownCrash},
                     deltaTime);

    const float heading = steering->Heading() * Deg2Rad;
    const float step = KPH2MPS(AbsoluteSpeed()) * deltaTime;
    // Only the forward part is stretched by `ForwardFactor`; the sideways part is the plain sine
    // of the heading.
    vehicle->Move(std::cos(heading) * step * ForwardFactor, std::sin(heading) * step, 0);

    VehicleModel& model = *vehicle->VModel;
    model.SkidmarkUpdate(steering->IsSkidding());
    model.Drifting(steering->IsInDrift());
    model.Rotate(steering->BodyYaw(), steering->BodyRoll(), braking);
}

/// Each band takes its time to cross, and the speed rises evenly within it.
void PlayerVehicleController::Acceleration(float deltaTime) {
    if (steering->IsSkidding()) {
        // Better handling loses less in a skid: 0.5 / 1.2 is about 0.42 of the full rate, and 0.5
        // / 3 about 0.17. The return leaves `IsAccelerating` and `IsBraking` as they were.
        Slowdown(0.5f / steering->Handling, deltaTime);
        return;
    }
    IsAccelerating = true;
    IsBraking = false;
    // With a gear time of 2 seconds, a step of 0.02 adds 0.01. A time of zero counts as a finished
    // gear.
    GearProgress = gearTime > 0 ? Clamp01(GearProgress + deltaTime / gearTime) : 1;
    if (GearProgress >= 1 && HasHigherGear()) {
        SetGear(ActualGear + 1);
        shiftingTimer = 0;
        vehicle->VModel->SetShifting(true);
    }
    // After nitro the speed can lie above the top band. Taking it from the progress would drop it
    // to the band's limit at once, so it bleeds off instead.
    if (NitroState == 0 && Speed > Band(ActualGear).MaxSpeed)
        Slowdown(AfterNitroRate, deltaTime);
    else
        Speed = Band(ActualGear).GetSpeedByProgress(GearProgress);
}

void PlayerVehicleController::Brake(float deltaTime) {
    IsAccelerating = false;
    // Must come before `Slowdown`, which picks its full rate by this flag.
    IsBraking = true;
    Slowdown(1, deltaTime);
    if (NitroState > 0) NitroOff();
    GameLogicManager::OnBraking.Raise();
}

// Leaves `IsBraking` alone, so coasting straight after a brake uses a fifth of the braking power:
// 24 km/h a second at a power of 120, against the usual 20.
void PlayerVehicleController::Neutral(float deltaTime) {
    IsAccelerating = false;
    Slowdown(CoastingRate, deltaTime);
}

void PlayerVehicleController::Slowdown(float rate, float deltaTime) {
    const float fullRate = IsBraking ? brakingPower * (worldData->IsSlipperyRoad ? 0.8f : 1) : 100;
    Speed -= fullRate * rate * deltaTime;
    // Only the lowest band has a floor, which keeps the car rolling however long it brakes.
    if (ActualGear == 0) Speed = std::max(Speed, Band(0).MinSpeed);
    FollowSpeedDown();
}

/// Changes down by one gear at most.
void PlayerVehicleController::FollowSpeedDown() {
    // `SetGear` zeroes the progress, so it must be matched to the speed afterwards. Otherwise the
    // next throttle step would throw the car back to the start of the band.
    if (ActualGear > 0 && Speed < Band(ActualGear - 1).MaxSpeed) SetGear(ActualGear - 1);
    MatchGearProgress();
}

void PlayerVehicleController::SetGear(int gear) {
    ActualGear = gear;
    gearTime = Band(gear).Time;
    GearProgress = 0;
}

void PlayerVehicleController::MatchGearProgress() {
    GearProgress = Clamp01(Band(ActualGear).GetProgress(Speed));
}

// `percent` is a fraction: 0.25 of a 4-second tank adds 1 second, and anything above the maximum
// is lost.
void PlayerVehicleController::AddNitro(float percent) {
    NitroDuration = std::min(NitroMaxDuration, NitroDuration + NitroMaxDuration * percent);
    PlayCarNitroFX();
}

void PlayerVehicleController::NitroUpdate(float deltaTime) {
    if (NitroState == 0) {
        // A full boost takes 2 seconds to fade at an acceleration stat of 0, and 4 seconds at 100.
        nitroProgress = MoveTowards(nitroProgress, 0, Lerp(0.5f, 0.25f, stat.Acceleration / 100) * deltaTime);
        return;
    }
    // Closes a part of the remaining gap each step, so the boost rises fast and then flattens. At
    // a power of 0.25 and a step of 0.02 that part is 2%.
    nitroProgress = Lerp(nitroProgress, 1, 4 * nitroPower * deltaTime);
    NitroDuration -= deltaTime;
    if (NitroDuration <= 0) NitroOff();
}

/// The car keeps the speed that it shows, in the gear that holds it.
void PlayerVehicleController::NitroOff() {
    // Must be read before the state is cleared, because `AbsoluteSpeed` leaves the nitro out once
    // it is 0.
    Speed = AbsoluteSpeed();
    NitroState = 0;
    // Searches from the bottom, since nitro may have lifted the speed across several bands. With
    // limits of 100, 150 and 200, a speed of 170 lands in band 2; above the last limit the car
    // stays in the top band.
    ActualGear = 0;
    while (Speed > Band(ActualGear).MaxSpeed && HasHigherGear()) ++ActualGear;
    SetGear(ActualGear);
    MatchGearProgress();
    vehicle->VModel->SetNitroFXColor(Color::Black);
}

void PlayerVehicleController::PlayCarNitroFX() {
    // From 0.1 at 0.6 a second, the flash lasts 1.5 seconds. A new pickup starts it again.
    nitroFXProgress = 0.1f;
    vehicle->VModel->EnableNitroPickUpFX(true);
    vehicle->VModel->SetNitroPickUpFXProgress(*nitroFXProgress);
}

void PlayerVehicleController::UpdateCarNitroFX(float deltaTime) {
    if (!nitroFXProgress) return;
    *nitroFXProgress += 0.6f * deltaTime;
    if (*nitroFXProgress >= 1) {
        nitroFXProgress.reset();
        vehicle->VModel->EnableNitroPickUpFX(false);
    }
    // On the last step the progress has just been reset, so the model is left at 0.
    vehicle->VModel->SetNitroPickUpFXProgress(nitroFXProgress.value_or(0));
}

void PlayerVehicleController::SetCrash(bool crash, Vec3 obstacle) {
    // A repeated report would otherwise start the slide again or put the model back twice.
    if (crash == IsCrash) return;
    IsCrash = crash;
    vehicle->VModel->SetCurve(true);
    if (crash) {
        recorder->IncreaseUpdateFrequency();
        crashSlide.emplace(*vehicle, obstacle, worldData->RoadWidth);
        return;
    }
    // Two samples of the same moment, so that a replay jumps back and does not glide.
    recorder->ResetUpdateFrequency();
    recorder->ForceUpdateNow();
    crashSlide->PutBack(*vehicle->Model);
    vehicle->MarkJump();
    recorder->ForceUpdateNow();
}

void PlayerVehicleController::UpdateCrash(float deltaTime) {
    VehicleModel& model = *vehicle->VModel;
    if (model.Engine && !finished) model.Engine->StartEngine();
    model.SkidmarkUpdate(false);
    model.Drifting(false);
    model.SetNitro(false);
    // Cleared directly and not through `NitroOff`: the boosted speed need not be kept, as `Revive`
    // sets a new one.
    NitroState = 0;
    crashSlide->Update(*vehicle->Model, deltaTime);
    recorder->Update(deltaTime);
}

void PlayerVehicleController::Revive() {
    IsBraking = false;
    shiftingTimer = 0;
    reviveTime = ReviveSeconds;
    Speed = RaceRules::ReviveSpeed;
    // Called for its gear search, so `Speed` must be set first.
    NitroOff();
    vehicle->SetRevive(true);
}

void PlayerVehicleController::UpdateRevive(float deltaTime) {
    if (!vehicle->Revive) return;
    if (reviveTime >= 0)
        reviveTime -= deltaTime;
    else if (CheckTrafficCollider())
        reviveTime += 1;
    else
        vehicle->SetRevive(false);
}

/// Asks only for the traffic's layer, which is mostly empty around the car, so that the answer needs no memory.
bool PlayerVehicleController::CheckTrafficCollider() const {
    const BoxCollider& hitBox = vehicle->VCollider->Box();
    return std::ranges::any_of(
        Physics::OverlapBox(hitBox.Owner()->Position(), hitBox.Size * 0.5f, {}, LayerMask::Only(TrafficCar::Layer)),
        [](const auto& box) { return !!box->Owner()->template GetComponentInParent<TrafficCar>(); });
}

void PlayerVehicleController::SetSlam(bool enable, int side, float strength) {
    // Set before the early return, so a release clears the block only when `side` is 0. A touch on
    // the right (+1) stores -1, which blocks steering to the right.
    SideControlRestriction = -side;
    if (!enable) return;
    // A step of one whole second makes this a single loss: 50 km/h, or half the braking power if
    // the car was braking.
    Slowdown(SlamRate, 1);
    steering->BounceOff();
    if (auto* cameras = GameLogicManager::GetModule<CameraManager>()) cameras->SetSlam(strength);
    vehicle->VModel->Collision(side);
    GameLogicManager::PlaySound(SoundType::Game_Crash2, vehicle->Owner());
}

void PlayerVehicleController::SetSlowDownCrash(bool on) {
    if (IsSlowDownCrash == on) return;
    IsSlowDownCrash = on;
    if (!on) return;
    Speed -= SlowDownCrashLoss;
    FollowSpeedDown();
}

// The car stays under `Control` until the outro is switched on; the flag also stops a crash from
// starting the engine again.
void PlayerVehicleController::Finished() {
    finished = true;
    vehicle->VModel->EnableSounds(false);
    recorder->StopRecording();
}

void PlayerVehicleController::StopEngine() {
    if (const auto& engine = vehicle->VModel->Engine) engine->StopEngine();
}

void PlayerVehicleController::UpdateOutro(float deltaTime) {
    SceneObject& car = *vehicle->Owner();
    // The first step keeps the speed to fade from and turns the car straight ahead. Later steps
    // ease that speed to zero over `OutroSeconds`, moving the scene object directly and bypassing
    // the steering.
    if (!outroInitSpeed) {
        outroInitSpeed = vehicle->ActualSpeed;
        car.SetRotation({});
    }
    vehicle->ActualSpeed = SmoothStep(*outroInitSpeed, 0, outroTime / OutroSeconds);
    car.SetPosition(car.Position() + Axis::Forward * (vehicle->ActualSpeed * deltaTime));
    outroTime += deltaTime;
}

}  // namespace vx
