/*
 * Moves a source's volume in a straight line, one step per frame.
 */
#include "audio/Fade.h"

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "engine/sound/SoundSource.h"

namespace vx {

Task<> FadeVolume(Ref<SoundSource> source, float to, float seconds) {
    const float from = source->Volume;
    if (seconds <= 0) source->Volume = to;
    for (float timer = 0; timer < seconds;) {
        // The cap makes the last step use a share of exactly 1, whatever the frame length.
        timer = std::min(timer + Clock::DeltaTime(), seconds);
        if (source.IsAlive()) source->Volume = Lerp(from, to, timer / seconds);
        co_await EndOfFrame();
    }
}

void FadeIn(const Ref<SoundSource>& source, float volume, float seconds) {
    if (!source.IsAlive()) return;
    // FadeVolume reads its starting volume from the source, so the zero has to be set first.
    source->Volume = 0;
    source->Stop();
    source->Play();
    FadeVolume(source, volume, seconds);
}

}  // namespace vx
