/*
 * Counts down the seconds of clip left by the real-time clock, and lets the mixer's voice, if
 * there is one, follow. Play sets the count; Stop, Pause and the late update settle it through
 * CatchUp before they act. The late update also passes the current volumes and pitch on to the
 * voice.
 */
#include "engine/sound/SoundSource.h"

#include <algorithm>
#include <limits>

#include "base/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Loop.h"
#include "engine/sound/SoundListener.h"

namespace vx {
namespace {

/// A source this near is at full volume; beyond, the volume falls with the distance.
constexpr float FullVolumeMetres = 12;
constexpr float FarEarShare = 0.25f;
constexpr float MaxPitch = 8;

float Playable(float pitch) {
    return pitch > 0 ? std::min(pitch, MaxPitch) : 0;
}

[[maybe_unused]] const bool mixerFollowsLoop = [] {
    Loop::OnPause().Add(Mixer::SetSuspended);
    Loop::OnQuit().Add(Mixer::Close);
    return true;
}();

}  // namespace

VX_COMPONENT(SoundSource);

void SoundSource::Play() {
    if (!IsAlive() || !IsEnabled() || !Owner()->IsActive() || !(stream || Clip)) return;
    // Set before the return below as well, so the time spent paused is not counted as played.
    caughtUpAt = Clock::RealTime();
    if (std::exchange(paused, false)) return;

    secondsLeft = stream || Loop ? std::numeric_limits<double>::infinity() : Clip->Length();
    if (Mixer::IsOpen()) voice.emplace(stream ? stream : Clip->Open(Loop), Settings());
}

void SoundSource::Stop() {
    // Settles first, so that a voice whose clip is already over is left to finish and not cut off
    // by the reset.
    CatchUp();
    voice.reset();
    paused = false;
    secondsLeft = 0;
}

void SoundSource::Pause() {
    CatchUp();
    paused = secondsLeft > 0;
}

bool SoundSource::IsPlaying() const {
    return !paused && SecondsLeft() > 0;
}

void SoundSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void SoundSource::OnLateUpdate(float /*deltaTime*/) {
    if (secondsLeft <= 0) return;
    CatchUp();
    if (voice) voice->Update(Settings());
}

void SoundSource::OnDisable() {
    Stop();
}

double SoundSource::SecondsLeft() const {
    // With 10 seconds left at pitch 2, three real seconds later 10 - 3 * 2 = 4 are left.
    return paused ? secondsLeft : secondsLeft - (Clock::RealTime() - caughtUpAt) * Playable(Pitch);
}

void SoundSource::CatchUp() {
    secondsLeft = std::max(SecondsLeft(), 0.0);
    caughtUpAt = Clock::RealTime();
    if (voice && secondsLeft == 0) {
        // The sound card runs a little behind the clock.
        voice->LetFinish();
        voice.reset();
    }
}

VoiceSettings SoundSource::Settings() const {
    const float volume = Mute || !(Volume > 0) ? 0 : Volume;
    VoiceSettings settings{.Left = volume, .Right = volume, .Pitch = Playable(Pitch), .Paused = paused};
    if (const SoundListener* listener = SoundListener::Current(); listener && SpatialBlend > 0) {
        const Vec3 offset = Owner()->Position() - listener->Owner()->Position();
        // At least one metre, which avoids a division by zero and lets the sideways share fade out
        // close to the listener.
        const float distance = std::max(glm::length(offset), 1.0f);
        const float nearness = std::min(FullVolumeMetres / distance, 1.0f);
        const float side = glm::dot(offset, listener->Owner()->Right()) / distance;
        // At full blend, a source 24 metres straight to the right has nearness 0.5: the right ear
        // gets 0.5, the left 0.5 * 0.25 = 0.125.
        settings.Left *= Lerp(1.0f, nearness * Lerp(1.0f, FarEarShare, std::max(side, 0.0f)), SpatialBlend);
        settings.Right *= Lerp(1.0f, nearness * Lerp(1.0f, FarEarShare, std::max(-side, 0.0f)), SpatialBlend);
    }
    return settings;
}

}  // namespace vx
