/// Runs the stages' jobs in parallel, packs what they make into bundles and checks their cross-references.
#pragma once

#include "tools/bake/frame/Stage.h"

namespace vx::bake {

struct BakeOptions {
    Path Project;
    Path Out;
    Path Cache;
    unsigned Workers = 1;
};

/// False when anything went wrong, all of which has been logged. What was sound is baked all the same.
bool Bake(const BakeOptions& options, const std::vector<Stage>& stages);

}  // namespace vx::bake
