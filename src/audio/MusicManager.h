/// The background music: one track at a time, picked at random for the menus or the race, with fades between them.
/// The static calls go to the one manager, and do nothing while there is none.
#pragma once

#include "base/Task.h"
#include "engine/sound/SoundSource.h"

namespace vx {

enum class MusicState { None = 0, Menu = 1, Ingame = 2 };

class MusicManager : public Component {
public:
    struct AudioInfo {
        OptionalRef<SoundSource> audio;
        float volume = 1;
        float fade = 3;  ///< In seconds.

        BOOST_DESCRIBE_CLASS(AudioInfo, (), (audio, volume, fade), (), ())
    };

    static Ref<MusicManager> Instance();

    static void Init(bool enabled) { SetEnabled(enabled); }
    /// While it is off the track plays on unheard.
    static void SetEnabled(bool enabled);
    bool IsMusicEnabled() const { return isMusicEnabled; }
    static void SwitchState(MusicState state);

    void OnWake() override;

private:
    void Enter(MusicState state);
    void UpdateMute() const;
    Task<> Fadeout(Ref<SoundSource> source, float seconds);

    std::vector<AudioInfo> menuMusic;
    std::vector<AudioInfo> ingameMusic;
    MusicState actualState = MusicState::None;
    const AudioInfo* actualMusic = nullptr;
    bool isMusicEnabled = true;

    BOOST_DESCRIBE_CLASS(MusicManager, (Component), (), (), (menuMusic, ingameMusic))
};

}  // namespace vx
