/*
 * Keeps an entry for each play it starts and refuses a clip that already has five, relying on
 * regular calls of UpdateAll to free the places of plays that have run out.
 */
#include "audio/AudioData.h"

#include <algorithm>

namespace vx {

void AudioData::PlaySound(const Ref<SoundSource>& source) {
    const auto playsOfClip = std::ranges::count_if(plays, [&](const Play& play) { return play.Clip == source->Clip; });
    if (!source->Owner()->IsActive() || playsOfClip >= MAX_SOUND_INSTANCE) return;
    source->Stop();
    source->Play();
    plays.push_back({source->Clip, source, source->Clip->Length(), source->Loop});
}

void AudioData::StopSound(const Ref<SoundSource>& source) {
    source->Stop();
    const auto latest =
        std::find_if(plays.rbegin(), plays.rend(), [&](const Play& play) { return play.Source == source; });
    // base() points one past the element that a reverse iterator stands for, hence the step back.
    if (latest != plays.rend()) plays.erase(std::prev(latest.base()));
}

void AudioData::UpdateAll(float deltaTime) {
    for (Play& play : plays) play.Timer -= deltaTime;
    std::erase_if(plays, [](const Play& play) { return play.Loop ? !play.Source.IsAlive() : play.Timer <= 0; });
}

}  // namespace vx
