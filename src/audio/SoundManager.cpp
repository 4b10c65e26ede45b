/*
 * Finds effects by type in a map that Init fills from the scene, and lets a sound start only while
 * the switch is on. Plays by type go straight to their source, whereas plays of a given source
 * pass through the limiter, whose timers OnUpdate runs down. PlaySoundAndDestroy works on a copy,
 * so overlapping plays of one effect do not cut each other off. Until Init has run the map is
 * empty, and plays by type find nothing.
 */
#include "audio/SoundManager.h"

#include "audio/Fade.h"
#include "base/CosmeticRandom.h"
#include "base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

namespace vx {
namespace {

WeakRef<SoundManager> instance;

bool HasClip(const Ref<SoundSource>& source) {
    return source.IsAlive() && source->Clip;
}

}  // namespace

VX_COMPONENT(SoundAudioSource);
VX_COMPONENT(SoundManager);

Ref<SoundManager> SoundManager::Instance() {
    return instance.Lock();
}

void SoundManager::OnWake() {
    instance = this;
}

void SoundManager::OnUpdate(float deltaTime) {
    limiter.UpdateAll(deltaTime);
}

void SoundManager::OnDestroy() {
    sources.clear();
    limiter = {};
}

void SoundManager::Init(bool enabled) {
    const auto manager = Instance();
    if (!manager) return;
    // Emptied first, so that a repeated Init does not take its own earlier entries for duplicates.
    manager->sources.clear();
    for (const auto& effect : manager->Owner()->GetComponentsInChildren<SoundAudioSource>())
        if (!manager->sources.emplace(effect->type, effect->GetComponent<SoundSource>()).second)
            throw std::runtime_error(fmt::format("The sound {} is registered twice", ToString(effect->type)));
    manager->isSoundEnabled = enabled;
}

void SoundManager::SetEnabled(bool enabled) {
    if (const auto manager = Instance()) manager->isSoundEnabled = enabled;
}

void SoundManager::PlaySound(SoundType type) {
    if (const auto source = Find(type); source && CanPlay()) source->Play();
}

void SoundManager::StopSound(SoundType type) {
    if (const auto source = Find(type)) source->Stop();
}

void SoundManager::PlayWhoosh() {
    PlaySound(CosmeticRandom::Range(0, 2) == 0 ? SoundType::UIWhoosh1 : SoundType::UIWhoosh2);
}

void SoundManager::PlaySound(const Ref<SoundSource>& source) {
    if (CanPlay() && HasClip(source)) Instance()->limiter.PlaySound(source);
}

void SoundManager::StopSound(const Ref<SoundSource>& source) {
    if (Instance() && HasClip(source)) Instance()->limiter.StopSound(source);
}

void SoundManager::PlaySoundAndDestroy(const Ref<SoundSource>& original, const Ref<SceneObject>& parent) {
    if (!CanPlay() || !HasClip(original)) return;
    const Ref<SoundSource> copy = Instantiate(original, parent);
    copy->Play();
    copy->Owner()->DestroyAfter(copy->Clip->Length());
}

void SoundManager::PlaySoundAndDestroy(SoundType type) {
    // None asks for no sound, so it passes without the warning that an unregistered type gets.
    if (!CanPlay() || type == SoundType::None) return;
    if (const auto source = Find(type))
        PlaySoundAndDestroy(source, nullptr);
    else
        Log::Warning("Sfx not found for {}", ToString(type));
}

Task<> SoundManager::Fadeout(Ref<SoundSource> source, float seconds) {
    if (!source.IsAlive()) co_return;
    co_await FadeVolume(source, 0, seconds);
    // Goes through the limiter, so that the clip's place is freed along with the sound.
    StopSound(source);
    source->Owner()->Destroy();
}

void SoundManager::FadeIn(const Ref<SoundSource>& source, float volume, float seconds) {
    // The qualifier picks the free function; the bare name would call this member again.
    if (CanPlay()) vx::FadeIn(source, volume, seconds);
}

bool SoundManager::CanPlay() {
    const auto manager = Instance();
    return manager && manager->isSoundEnabled;
}

Ref<SoundSource> SoundManager::Find(SoundType type) {
    const auto manager = Instance();
    return manager && manager->sources.contains(type) ? manager->sources.at(type) : nullptr;
}

}  // namespace vx
