/*
 * Lets scene objects and animation events start and stop sounds through the SoundManager.
 */
#include "audio/SoundPlayer.h"

#include "audio/SoundManager.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

constexpr float FadeOutSeconds = 1;

}  // namespace

VX_COMPONENT(SoundPlayer);
VX_COMPONENT(PlayAnimationAudio);

void SoundPlayer::OnEnable() {
    SoundManager::PlaySound(source);
    // If the source's object lay below this one it would be destroyed along with it, so it moves
    // under the manager to last through the fade.
    if (const auto manager = SoundManager::Instance(); manager && FadeOutOnDestroy && source.IsAlive())
        source->Owner()->SetParent(manager->Owner());
}

void SoundPlayer::OnDestroy() {
    if (FadeOutOnDestroy && SoundManager::Instance()) SoundManager::Fadeout(source, FadeOutSeconds);
}

void PlayAnimationAudio::Play(int index) {
    // at() throws std::out_of_range for an index that the list does not have.
    SoundManager::PlaySound(Sources.at(index));
}

void PlayAnimationAudio::Stop(int index) {
    SoundManager::StopSound(Sources.at(index));
}

void PlayAnimationAudio::Pause(int index) {
    Sources.at(index)->Pause();
}

}  // namespace vx
