/// Plays a clip, or a stream of its owner's making, from a scene object. Whether it is playing follows the game's clock
/// (its real time), so the game behaves the same with and without a sound card.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/sound/mixer/Mixer.h"
#include "engine/sound/mixer/SoundClip.h"

namespace vx {

class SoundSource : public Component {
public:
    /// These two take effect with the next `Play`, the others within the frame.
    Ref<SoundClip> Clip;
    bool Loop = false;
    float Volume = 1;
    float Pitch = 1;
    /// A muted source plays on unheard.
    bool Mute = false;
    /// 0 is heard the same everywhere; 1 comes wholly from where the object is, as seen by the `SoundListener`.
    float SpatialBlend = 0;
    bool PlayOnEnable = false;

    /// Played in place of the clip. The mixer shares it for as long as the audio thread may still call it.
    void SetStream(std::shared_ptr<SoundStream> value) { stream = std::move(value); }

    /// From the beginning, or on from a pause. Does nothing while the source or its object is switched off.
    void Play();
    void Stop();
    void Pause();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnLateUpdate(float deltaTime) override;
    void OnDisable() override;

private:
    VoiceSettings Settings() const;
    double SecondsLeft() const;
    void CatchUp();

    std::shared_ptr<SoundStream> stream;
    std::optional<Voice> voice;
    bool paused = false;
    /// Of the clip at its own speed, as of `caughtUpAt`; infinite for a loop or a stream.
    double secondsLeft = 0;
    double caughtUpAt = 0;

    BOOST_DESCRIBE_CLASS(SoundSource, (Component), (Clip, Loop, Volume, Pitch, Mute, SpatialBlend, PlayOnEnable), (),
                         ())
};

}  // namespace vx
