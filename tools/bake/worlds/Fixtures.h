/// What every world shares: the finish line, the nitro pickup, the helicopter and the dirt on the lens.
#pragma once

#include "tools/bake/frame/Stage.h"

namespace vx::bake {

/// Writes their meshes, and beside them the templates of the given folder.
void WriteFixtures(Output& out, const Path& templates);

}  // namespace vx::bake
