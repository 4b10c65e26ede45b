// Compresses a finished sound.
#pragma once

#include "tools/bake/sounds/Dsp.h"

namespace vx::bake::sounds {

/// An Ogg Vorbis file of one channel or two; `quality` runs from 0 to 1.
std::vector<std::uint8_t> EncodeVorbis(const Stereo& sound, int channels, float quality);

}  // namespace vx::bake::sounds
