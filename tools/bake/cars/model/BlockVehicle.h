/// Vans, buses, lorries and barriers: shapes too square to loft, stacked from bevelled slabs and covered with decals.
#pragma once

#include "tools/bake/cars/model/Decal.h"

namespace vx::bake {

/// Reads "Slabs", "Decals" and "Axles". The wheels' mounts are set, but the wheels are not added.
Vehicle BuildBlockVehicle(const Parameters& parameters, Detail detail);

}  // namespace vx::bake
