/*
 * Turns the state of the race into inputs for a CarEngineModel on the same object. LoadEngine has
 * to come first for anything to be heard, and UpdateEngine has an effect only between StartEngine
 * and StopEngine. Feed passes the inputs on and fixes the load by hand, so the simulator's own
 * load is not used.
 */
#include "audio/CarEngineSound.h"

#include "audio/CarEngineModel.h"
#include "base/Clock.h"
#include "base/CosmeticRandom.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

constexpr float TickOver = 0.1f;
constexpr float TickOverVelocity = 5;
constexpr float SkiddingThrottle = 0.6f;
constexpr float CoastingThrottle = 0.3f;
constexpr float ThrottleResponse = 5;
/// How far the rev limiter may knock the engine back.
constexpr float LimiterBounce = 0.05f;

}  // namespace

VX_COMPONENT(CarEngineSound);

void CarEngineSound::LoadEngine() {
    if (carEngineModel) carEngineModel->Remove();
    carEngineModel = Owner()->AddComponent<CarEngineModel>();
    carEngineModel->Initialize(Model, 1, false);
}

void CarEngineSound::StartEngine() {
    Feed(TickOver, TickOver, 1, TickOverVelocity);
    isEngineStarted = true;
}

void CarEngineSound::StopEngine() {
    // Only silences the model, which stays loaded for the next start.
    if (carEngineModel) carEngineModel->Volume = 0;
    isEngineStarted = false;
}

void CarEngineSound::UpdateEngine(bool isSkidding, bool isGas, float engineSpeed, int gear, float velocity) {
    if (!isEngineStarted) return;
    const float target = !isGas ? CoastingThrottle : isSkidding ? SkiddingThrottle : 1;
    // At 60 frames a second each step covers 5/60 of the gap, so 0.3 heading for 1 becomes about
    // 0.358; a frame of 0.2 seconds or more lands on the target.
    throttle = Lerp(throttle, target, std::clamp(ThrottleResponse * Clock::DeltaTime(), 0.0f, 1.0f));
    if (Approximately(engineSpeed, 1)) engineSpeed -= CosmeticRandom::Range(0.0f, LimiterBounce);
    Feed(throttle, engineSpeed, gear, velocity);
}

void CarEngineSound::Feed(float load, float rpm, int gear, float velocity) {
    if (!carEngineModel) return;
    carEngineModel->Volume = Volume;
    carEngineModel->SetThrottle(load);
    carEngineModel->SetRPM(rpm);
    carEngineModel->SetGear(gear);
    carEngineModel->SetVelocity(velocity);
    carEngineModel->ManualFeedLoad = true;
    carEngineModel->SetLoad(load);
}

}  // namespace vx
