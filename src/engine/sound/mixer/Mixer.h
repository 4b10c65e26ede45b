/// Adds up the playing streams on the audio thread. The main thread steers them through atomics alone, and is the
/// one that frees them, so the audio thread never waits or allocates. Until it is opened, nothing is played.
#pragma once

#include <memory>
#include <span>

#include "engine/sound/mixer/SoundStream.h"

namespace vx {

struct VoiceSettings {
    float Left = 1;
    float Right = 1;
    float Pitch = 1;
    bool Paused = false;
};

/// One stream being played, for as long as this handle lives. Changes and the end are eased over a block.
class Voice {
public:
    /// Plays nothing when the mixer is closed or all its voices are taken.
    Voice(std::shared_ptr<SoundStream> stream, const VoiceSettings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// To be called every frame.
    void Update(const VoiceSettings& settings);

    /// Lets go of a stream that will end by itself, without cutting off what the audio thread has still to play.
    void LetFinish();

private:
    struct MixerSlot* slot = nullptr;
};

namespace Mixer {

constexpr int MaxVoices = 48;

/// Starts the sound card; when there is none, the game stays silent.
void Open();
/// Plays into nothing but the calls of `Render`.
void OpenOffline();
/// Stops the audio thread. Call it before SDL is shut down.
void Close();
bool IsOpen();
/// Eases every voice out and holds it where it is, or eases them back in.
void SetSuspended(bool suspended);

/// Fills a block of interleaved stereo, always within -1 to 1. The sound card's callback, unless offline.
void Render(std::span<float> output);

float MasterVolume();
void SetMasterVolume(float volume);

}  // namespace Mixer
}  // namespace vx
