/// The engine sound of the player's car, as the race steers it. Without a loaded engine every call is harmless.
#pragma once

#include "audio/EngineSoundFile.h"
#include "engine/scene/Component.h"

namespace vx {

class CarEngineModel;

class CarEngineSound : public Component {
public:
    Ref<EngineSoundFile> Model;
    float Volume = 1;

    /// A model that cannot be played is logged, and the car stays silent.
    void LoadEngine();
    /// Sets the engine ticking over.
    void StartEngine();
    void StopEngine();
    /// Once a frame while started; `engineSpeed` is 0..1 of the engine's range.
    void UpdateEngine(bool isSkidding, bool isGas, float engineSpeed, int gear, float velocity);

private:
    void Feed(float load, float rpm, int gear, float velocity);

    Ref<CarEngineModel> carEngineModel;
    float throttle = 0;
    bool isEngineStarted = false;

    BOOST_DESCRIBE_CLASS(CarEngineSound, (Component), (Model, Volume), (), ())
};

}  // namespace vx
