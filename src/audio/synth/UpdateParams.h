// What passes down the engine sound's chain once a frame: car to simulator, simulator to synthesiser.
#pragma once

namespace vx::ZQ_EngineSound {

struct EngineSimulationUpdateParams {
    float Volume = 0;
    float Rpm = 0;       ///< 0..1 of the engine's range.
    float Throttle = 0;  ///< 0..1.
    int Gear = 1;
    float Velocity = 0;
};

struct AccelDecelModelUpdateParams {
    float Frequency = 0;  ///< Engine cycles a second.
    float Load = 0;       ///< 0..1.
    float Volume = 0;
    bool DisableSmoothness = false;
};

}  // namespace vx::ZQ_EngineSound
