/// Brings the game's music and effects into the scene.
#pragma once

namespace vx {

/// Makes the `SoundManager` and the `MusicManager`, on one object that outlives scenes, unless they exist.
void SetUpAudio();

}  // namespace vx
