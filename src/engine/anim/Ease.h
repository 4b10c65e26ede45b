/// The shapes that a movement can take between its two ends.
#pragma once

#include "base/Enum.h"

namespace vx {

VX_ENUM(Ease, Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, InBack, OutBack);

/// Progress, from 0 to 1, at the share `t` of the time. The two Back eases overshoot; Step jumps at the very end.
float Eased(Ease ease, float t);

}  // namespace vx
