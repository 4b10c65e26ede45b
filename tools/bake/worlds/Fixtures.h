/// What every world shares: the finish line, the nitro pickup and the helicopter.
#pragma once

#include "tools/bake/frame/Stage.h"

namespace vx::bake {

/// Writes their meshes, and beside them the templates of the given folder.
void WriteFixtures(Output& out, const Path& templates);

}  // namespace vx::bake
