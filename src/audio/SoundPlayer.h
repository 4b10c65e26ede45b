/// Components by which templates and animations play sounds, subject to the effects switch and the voice limiter.
#pragma once

#include "engine/sound/SoundSource.h"

namespace vx {

/// Plays its source whenever its object becomes active.
class SoundPlayer : public Component {
public:
    OptionalRef<SoundSource> source;
    /// Lets the sound outlive this object by a fade. The source must then be on another object, which is taken away.
    bool FadeOutOnDestroy = false;

    void OnEnable() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(SoundPlayer, (Component), (source, FadeOutOnDestroy), (), ())
};

/// For the events of an animation, which name a source by its place in the list.
class PlayAnimationAudio : public Component {
public:
    std::vector<Ref<SoundSource>> Sources;

    void Play(int index);
    void Stop(int index);
    void Pause(int index);

    BOOST_DESCRIBE_CLASS(PlayAnimationAudio, (Component), (Sources), (), ())
};

}  // namespace vx
