// Writes the engine-sound model files that audio/synth/ModelFile.h reads.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <vector>

namespace vx::bake::sounds {

/// The model file for an `Engine` recipe. It has been read back and found playable.
std::vector<std::uint8_t> BakeEngineModel(pugi::xml_node engine);

}  // namespace vx::bake::sounds
