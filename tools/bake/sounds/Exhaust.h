// The sound of an engine: each bank's firing pulses ring in its pipe, then pass the silencer's resonances.
#pragma once

#include <pugixml.hpp>

#include <vector>

namespace vx::bake::sounds {

/// Engine cycles (two turns of the crank each) of the given lengths in samples, back to back and in phase; the end
/// leads into the start. `load` is the recipe's `OnLoad`, `OffLoad` or `Idle` element. The loudness is even throughout.
std::vector<float> RenderCycles(pugi::xml_node load, const std::vector<int>& cycleSizes);

}  // namespace vx::bake::sounds
