/// The volume fades of music and effects, in game time.
#pragma once

#include "base/Object.h"
#include "base/Task.h"

namespace vx {

class SoundSource;

/// From the present volume. A time of 0 or less sets the volume at once; a source that goes meanwhile is left alone.
Task<> FadeVolume(Ref<SoundSource> source, float to, float seconds);

/// Starts the source from its beginning, in silence, and fades it up.
void FadeIn(const Ref<SoundSource>& source, float volume, float seconds);

}  // namespace vx
