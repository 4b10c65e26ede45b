/*
 * Connects a car's engine inputs to the sound that the audio thread renders. Initialize decodes
 * the model and gives one copy to the simulator and another to a Stream, which the SoundSource
 * then plays. From then on OnUpdate steps the simulator with the current inputs, settles load and
 * volume, and passes the result to the stream's renderer. The optional `engine` doubles as the
 * sign that a model is loaded; while it is empty, updates do nothing.
 */
#include "audio/CarEngineModel.h"

#include "audio/synth/EngineRenderer.h"
#include "base/Clock.h"
#include "base/CosmeticRandom.h"
#include "base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/sound/mixer/Mixer.h"

namespace vx {

using ZQ_EngineSound::AccelDecelModelFileHeader;

/// It owns all that the audio thread reads, and the mixer lets go of it only once that thread has.
class CarEngineModel::Stream : public SoundStream {
public:
    Stream(AccelDecelModelFileHeader model, bool enableDecel)
        : Renderer(std::move(model), enableDecel, SampleRate,
                   CosmeticRandom::Range(1, std::numeric_limits<int>::max())) {}

    bool Read(std::span<float> block, float /*pitch*/) override {
        Renderer.Render(block, Channels);
        return true;
    }

    ZQ_EngineSound::EngineRenderer Renderer;
};

VX_COMPONENT(CarEngineModel);

void CarEngineModel::Initialize(const Ref<EngineSoundFile>& file, float volumeMultiplier, bool isSlowDevice) {
    // Clearing first means that a failure on the way down leaves silence and not the former
    // engine.
    DestroyEngineDSP();
    if (!file) {
        Log::Error("EngineSound is not specified for the car {}", Owner()->Name());
        return;
    }
    // Decoding takes longer than setting up the rest of a race, for a sound that no one would hear.
    if (!Mixer::IsOpen()) return;
    const double start = Clock::RealTime();
    AccelDecelModelFileHeader model;
    try {
        model = ZQ_EngineSound::ReadModelFile(file->Data);
    } catch (const std::runtime_error& error) {
        Log::Error("[CarEngineModel] Failed to load: {}: {}", file->Name, error.what());
        return;
    }
    Log::Info("[CarEngineModel] Decoded \"{}\" Time: {:.4f}", file->Name, Clock::RealTime() - start);

    volumeScale = volumeMultiplier;
    // The simulator takes its copy before the next line moves the model away.
    engine.emplace(model);
    stream = std::make_shared<Stream>(std::move(model), !isSlowDevice);
    audioSource = Owner()->AddComponent<SoundSource>();
    audioSource->SetStream(stream);
    audioSource->PlayOnEnable = true;
    audioSource->Play();
    // Hands the renderer the present inputs at once instead of a frame later.
    OnUpdate(Clock::DeltaTime());
}

void CarEngineModel::OnUpdate(float deltaTime) {
    if (!engine) return;
    auto modelParams = engine->Update(engineParams, deltaTime);
    // Without manual feeding the simulator's load is stored as well, so Load() reports the one in
    // use.
    if (!ManualFeedLoad) load = modelParams.Load;
    modelParams.Load = load;
    modelParams.Volume = muted ? 0 : Volume * volumeScale * GlobalVolume;
    stream->Renderer.Update(modelParams);
}

void CarEngineModel::DestroyEngineDSP() {
    if (audioSource) audioSource->Remove();
    audioSource = nullptr;
    stream.reset();
    engine.reset();
}

void CarEngineModel::SetParam(DspParam param, float value) {
    // GEAR is kept apart because it is an int, which FindInput's float pointer cannot address; a
    // value of 2.9 becomes gear 2.
    if (param == DspParam::GEAR)
        engineParams.Gear = static_cast<int>(value);
    else if (float* input = FindInput(param))
        *input = value;
}

float CarEngineModel::GetParam(DspParam param) {
    if (param == DspParam::GEAR) return static_cast<float>(engineParams.Gear);
    const float* input = FindInput(param);
    return input ? *input : 0;
}

float* CarEngineModel::FindInput(DspParam param) {
    switch (param) {
        case DspParam::VOLUME: return &engineParams.Volume;
        case DspParam::THROTTLE: return &engineParams.Throttle;
        case DspParam::RPM: return &engineParams.Rpm;
        case DspParam::SPEED: return &engineParams.Velocity;
        default: Log::Error("[CarEngineModel] DSP unknown set params"); return nullptr;
    }
}

}  // namespace vx
