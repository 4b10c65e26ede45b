// Plays the recipes of effects and music tracks: parts, written in steps, on instruments.
// content/sounds/README.md describes the notation.
#pragma once

#include "tools/bake/sounds/Dsp.h"

#include <pugixml.hpp>

namespace vx::bake::sounds {

/// `library` holds the instruments and parts that all recipes share. A looping sound has no seam.
Stereo RenderEffect(pugi::xml_node effect, pugi::xml_node library);
Stereo RenderTrack(pugi::xml_node track, pugi::xml_node library);

}  // namespace vx::bake::sounds
