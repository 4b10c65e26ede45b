/// What the mixer plays: anything that can fill blocks of samples on the audio thread.
#pragma once

#include <span>

namespace vx {

class SoundStream {
public:
    /// Everything is mixed at this rate, as interleaved stereo.
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;

    virtual ~SoundStream() = default;

    /// Audio thread; must neither wait nor allocate. `block` arrives silent; `pitch` 2 asks for twice the speed.
    /// False once there is nothing more to play.
    virtual bool Read(std::span<float> block, float pitch) = 0;

    /// Main thread, every frame while it plays: the place for work that the audio thread may not do.
    virtual void Prepare() {}
};

}  // namespace vx
