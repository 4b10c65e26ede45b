/// The voice limiter: one clip may start at most five times within its own length, from one source or from several.
#pragma once

#include <vector>

#include "engine/sound/SoundSource.h"

namespace vx {

class AudioData {
public:
    static constexpr int MAX_SOUND_INSTANCE = 5;

    /// Restarts the source, unless its object is inactive or its clip has no place left.
    void PlaySound(const Ref<SoundSource>& source);
    void StopSound(const Ref<SoundSource>& source);
    void UpdateAll(float deltaTime);

private:
    /// A looping play keeps its place until it is stopped or its source is gone.
    struct Play {
        Ref<SoundClip> Clip;
        Ref<SoundSource> Source;
        float Timer = 0;
        bool Loop = false;
    };

    std::vector<Play> plays;
};

}  // namespace vx
