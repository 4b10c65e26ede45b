#include "engine/sound/mixer/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/ProcessWide.h"

namespace vx {

struct MixerSlot {
    /// Only the main thread touches a free slot, and only the audio thread frees one.
    enum class Phase { Free, Held, Finishing, Stopping };

    std::atomic<Phase> State = Phase::Free;
    std::shared_ptr<SoundStream> Stream;
    std::atomic<float> Left = 0, Right = 0, Pitch = 1;
    std::atomic<bool> Paused = false;

    // The audio thread's own, once the slot is held.
    float HeardLeft = 0, HeardRight = 0;
    bool Ended = false;

    void Set(const VoiceSettings& settings) {
        Left = settings.Left;
        Right = settings.Right;
        Pitch = settings.Pitch;
        Paused = settings.Paused;
    }
};

namespace {

using Phase = MixerSlot::Phase;

constexpr int BlockFrames = 512;
constexpr size_t BlockSamples = size_t{BlockFrames} * SoundStream::Channels;

struct MixerState {
    std::array<MixerSlot, Mixer::MaxVoices> Slots;
    std::atomic<float> MasterVolume = 1;
    std::atomic<bool> Suspended = false;
    SDL_AudioDeviceID Device = 0;
    bool IsOpen = false;
};

/// Never freed, because voices may be held by other statics and the audio thread may outlast `main`.
MixerState& State() {
    static MixerState& state = *std::make_unique<MixerState>().release();
    return state;
}

/// Once the scene is gone no voice is held, yet the slots of those that were finishing or stopping hold on to their
/// streams until a block is mixed. The card is closed, so none is mixed while this runs.
[[maybe_unused]] const bool isKept = ProcessWide::OnReset([] {
    Mixer::Close();
    for (MixerSlot& slot : State().Slots) {
        slot.State = Phase::Free;
        slot.Stream.reset();
    }
    State().MasterVolume = 1;
});

void TendReleasedSlots() {
    for (MixerSlot& slot : State().Slots) {
        const Phase phase = slot.State;
        if (phase == Phase::Free) slot.Stream.reset();
        if (phase == Phase::Finishing) slot.Stream->Prepare();
    }
}

void MixVoice(MixerSlot& slot, bool stopping, bool suspended, float masterVolume, std::span<float> output) {
    const bool halted = stopping || suspended || slot.Paused;
    if (slot.Ended || (halted && slot.HeardLeft == 0 && slot.HeardRight == 0)) return;

    std::array<float, BlockSamples> block{};
    slot.Ended = !slot.Stream->Read(std::span(block).first(output.size()), slot.Pitch);

    const float left = halted ? 0 : slot.Left * masterVolume;
    const float right = halted ? 0 : slot.Right * masterVolume;
    for (size_t i = 0; i + 1 < output.size(); i += SoundStream::Channels) {
        const float share = static_cast<float>(i) / static_cast<float>(output.size());
        output[i] += block[i] * (slot.HeardLeft + (left - slot.HeardLeft) * share);
        output[i + 1] += block[i + 1] * (slot.HeardRight + (right - slot.HeardRight) * share);
    }
    slot.HeardLeft = left;
    slot.HeardRight = right;
}

/// Leaves all but the loudest peaks alone, and rounds those off short of full scale.
float Limit(float sample) {
    constexpr float Knee = 0.75f;
    constexpr float Headroom = 0.24f;
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + Headroom * std::tanh(excess / Headroom), sample);
}

void RenderBlock(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const float masterVolume = State().MasterVolume;
    const bool suspended = State().Suspended;
    for (MixerSlot& slot : State().Slots) {
        const Phase phase = slot.State;
        if (phase == Phase::Free) continue;
        MixVoice(slot, phase == Phase::Stopping, suspended, masterVolume, output);
        if (phase == Phase::Stopping || (phase == Phase::Finishing && slot.Ended)) slot.State = Phase::Free;
    }
    std::ranges::transform(output, output.begin(), Limit);
}

void OnDeviceNeedsSound(void*, Uint8* bytes, int size) {
    Mixer::Render({reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
}

}  // namespace

Voice::Voice(std::shared_ptr<SoundStream> stream, const VoiceSettings& settings) {
    TendReleasedSlots();
    auto& slots = State().Slots;
    const auto free = std::ranges::find(slots, nullptr, &MixerSlot::Stream);
    if (!State().IsOpen || free == slots.end()) return;

    slot = &*free;
    slot->Stream = std::move(stream);
    slot->Stream->Prepare();
    slot->Set(settings);
    // No easing in, which would blunt a click or a drum.
    const bool heard = !settings.Paused && !State().Suspended;
    slot->HeardLeft = heard ? settings.Left * State().MasterVolume : 0;
    slot->HeardRight = heard ? settings.Right * State().MasterVolume : 0;
    slot->Ended = false;
    slot->State = Phase::Held;
}

Voice::~Voice() {
    if (slot) slot->State = Phase::Stopping;
}

void Voice::Update(const VoiceSettings& settings) {
    if (!slot) return;
    slot->Set(settings);
    slot->Stream->Prepare();
    TendReleasedSlots();
}

void Voice::LetFinish() {
    if (slot) slot->State = slot->Paused ? Phase::Stopping : Phase::Finishing;
    slot = nullptr;
}

void Mixer::Open() {
    if (IsOpen()) return;
    const SDL_AudioSpec format{.freq = SoundStream::SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = SoundStream::Channels,
                               .samples = BlockFrames,
                               .callback = OnDeviceNeedsSound};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) State().Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (State().Device == 0) {
        Log::Warning("No sound card could be opened, so the game is silent: {}", SDL_GetError());
        return;
    }
    State().IsOpen = true;
    SDL_PauseAudioDevice(State().Device, 0);
}

void Mixer::OpenOffline() {
    Close();
    State().IsOpen = true;
}

void Mixer::Close() {
    State().IsOpen = false;
    State().Suspended = false;
    if (State().Device == 0) return;
    SDL_CloseAudioDevice(std::exchange(State().Device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::SetSuspended(bool suspended) {
    // The sound card plays on, silent, because pausing it would cut every voice off wherever its wave stands.
    State().Suspended = suspended;
}

bool Mixer::IsOpen() {
    return State().IsOpen;
}

void Mixer::Render(std::span<float> output) {
    for (size_t done = 0; done < output.size(); done += BlockSamples)
        RenderBlock(output.subspan(done, std::min(BlockSamples, output.size() - done)));
}

float Mixer::MasterVolume() {
    return State().MasterVolume;
}

void Mixer::SetMasterVolume(float volume) {
    State().MasterVolume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace vx
