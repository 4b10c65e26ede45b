/*
 * Runs the music as a small state machine. Enter lets the old track fade out on its own while the
 * next one, drawn from the list for the new state, fades in over it. The pointer to the current
 * track leads into these lists, so they must not change while a track is current.
 */
#include "audio/MusicManager.h"

#include "audio/Fade.h"
#include "base/CosmeticRandom.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

WeakRef<MusicManager> instance;

}  // namespace

VX_COMPONENT(MusicManager);

Ref<MusicManager> MusicManager::Instance() {
    return instance.Lock();
}

void MusicManager::OnWake() {
    instance = this;
}

void MusicManager::SetEnabled(bool enabled) {
    if (const auto manager = Instance()) {
        manager->isMusicEnabled = enabled;
        manager->UpdateMute();
    }
}

void MusicManager::SwitchState(MusicState state) {
    if (const auto manager = Instance(); manager && manager->actualState != state) manager->Enter(state);
}

void MusicManager::Enter(MusicState state) {
    actualState = state;
    if (const AudioInfo* old = std::exchange(actualMusic, nullptr); old && old->audio.IsAlive())
        Fadeout(old->audio, old->fade);

    const std::vector<AudioInfo>& tracks = state == MusicState::Menu ? menuMusic : ingameMusic;
    if (state == MusicState::None || tracks.empty()) return;
    actualMusic = &tracks[CosmeticRandom::Range(0, static_cast<int>(tracks.size()))];
    // Set before the start, since the chosen source may still carry the mute setting of an earlier
    // turn.
    UpdateMute();
    FadeIn(actualMusic->audio, actualMusic->volume, actualMusic->fade);
}

void MusicManager::UpdateMute() const {
    if (actualMusic && actualMusic->audio) actualMusic->audio->Mute = !isMusicEnabled;
}

Task<> MusicManager::Fadeout(Ref<SoundSource> source, float seconds) {
    co_await FadeVolume(source, 0, seconds);
    // The same source may have been picked again during the fade, and then it has to play on.
    if (!actualMusic || actualMusic->audio.Get() != source.Get()) source->Stop();
}

}  // namespace vx
