/// Brings the rivals and their clans into being, and lets them play as time passes.
#pragma once

namespace vx::backend {

struct World;

/// Called before each command; it has work at the first start and then once a quarter of an hour.
void AdvancePopulation(World& world);

}  // namespace vx::backend
