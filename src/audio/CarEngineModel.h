/// The main thread's half of the engine sound: it reads the model, steps the simulator each frame and hands the result
/// to the audio thread.
#pragma once

#include "audio/EngineSoundFile.h"
#include "audio/synth/EngineSimulator.h"
#include "engine/sound/SoundSource.h"

namespace vx {

class CarEngineModel : public Component {
public:
    enum class DspParam {
        VOLUME,
        THROTTLE,
        BRAKE,
        RPM,
        GEAR,
        SPEED,
        FREQUENCY,
        LOAD,
        RPMSMOOTHNESS,
        RANDOMIZATIONTYPE,
        GRAINWIDTH,
        VOLUME_LOADON,
        VOLUME_LOADOFF,
        LOWPASSENABLED,
        HARMONICSTOTRACK,
        QFACTOR,
        FILTERDEPTH
    };

    static inline float GlobalVolume = 1;

    float Volume = 0;
    /// The load is the one that is set, and not the simulator's.
    bool ManualFeedLoad = false;

    /// A slow device does without the off-load ramp. A model that is missing or damaged is logged, and all stays
    /// silent. While the mixer is closed, the model is not even read.
    void Initialize(const Ref<EngineSoundFile>& file, float volumeMultiplier, bool isSlowDevice);

    float Throttle() const { return engineParams.Throttle; }
    float RPM() const { return engineParams.Rpm; }
    int Gear() const { return engineParams.Gear; }
    float Velocity() const { return engineParams.Velocity; }
    float Load() const { return load; }
    void SetThrottle(float value) { engineParams.Throttle = Clamp01(value); }
    void SetRPM(float value) { engineParams.Rpm = Clamp01(value); }
    void SetGear(int value) { engineParams.Gear = std::clamp(value, 1, TopGear); }
    void SetVelocity(float value) { engineParams.Velocity = value; }
    void SetLoad(float value) { load = Clamp01(value); }
    void ToggleMute(bool value) { muted = value; }

    /// Only the engine's inputs can be addressed; any other parameter is logged as an error, and reads as 0.
    void SetParam(DspParam param, float value);
    float GetParam(DspParam param);

    void OnUpdate(float deltaTime) override;
    void OnDestroy() override { DestroyEngineDSP(); }

private:
    class Stream;
    static constexpr int TopGear = 7;

    void DestroyEngineDSP();
    float* FindInput(DspParam param);

    std::optional<ZQ_EngineSound::EngineSimulator> engine;
    ZQ_EngineSound::EngineSimulationUpdateParams engineParams;
    std::shared_ptr<Stream> stream;
    Ref<SoundSource> audioSource;
    float volumeScale = 1;
    float load = 0;
    bool muted = false;

    BOOST_DESCRIBE_CLASS(CarEngineModel, (Component), (), (), ())
};

}  // namespace vx
