/// Plays the game's named sound effects. While effects are off nothing starts, but what plays can still be stopped.
/// The static calls go to the one manager, and do nothing while there is none or for a source that is gone.
#pragma once

#include <map>

#include "audio/AudioData.h"
#include "base/Task.h"
#include "data/client/SoundType.h"

namespace vx {

/// Names the effect that the `SoundSource` on the same object plays.
class SoundAudioSource : public Component {
public:
    SoundType type = SoundType::None;

    BOOST_DESCRIBE_CLASS(SoundAudioSource, (Component), (type), (), ())
};

class SoundManager : public Component {
public:
    static Ref<SoundManager> Instance();

    /// Registers the active effects under the manager's object. Throws when two have the same type.
    static void Init(bool enabled);
    static void SetEnabled(bool enabled);
    bool IsSoundEnabled() const { return isSoundEnabled; }

    /// From the beginning, also when it is playing.
    static void PlaySound(SoundType type);
    static void StopSound(SoundType type);
    static void PlayWhoosh();

    /// Through the voice limiter.
    static void PlaySound(const Ref<SoundSource>& source);
    static void StopSound(const Ref<SoundSource>& source);

    /// Plays a copy, which is destroyed when its clip has ended.
    static void PlaySoundAndDestroy(const Ref<SoundSource>& original, const Ref<SceneObject>& parent);
    static void PlaySoundAndDestroy(SoundType type);

    /// Then stops the source and destroys its object.
    static Task<> Fadeout(Ref<SoundSource> source, float seconds);
    static void FadeIn(const Ref<SoundSource>& source, float volume, float seconds);

    void OnWake() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

private:
    static bool CanPlay();
    static Ref<SoundSource> Find(SoundType type);

    std::map<SoundType, Ref<SoundSource>> sources;
    AudioData limiter;
    bool isSoundEnabled = true;

    BOOST_DESCRIBE_CLASS(SoundManager, (Component), (), (), ())
};

}  // namespace vx
