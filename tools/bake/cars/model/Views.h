/// The sides from which details are stamped onto the right half of a vehicle. All but `Side` look at the body as it
/// was before its corners were swept back, so that a lamp wraps round them.
#pragma once

#include "tools/bake/mesh/Stamp.h"

namespace vx::bake::views {

/// Outlines are (z, y).
View Side();
/// Outlines are (x, z).
View Top();
/// Outlines are (x, y), and reach only what lies beyond `z`.
View Front(float z);
View Rear(float z);
/// As `Front`, but each metre back from the nose counts as half a metre up.
View OverNose(float noseEnd);

}  // namespace vx::bake::views
