/// The blended meshes that go with a vehicle: its shadow, the light that it throws on the road, and the halos of its
/// lamps in the form that shaders/carGlow.glsl reads.
#pragma once

#include "tools/bake/cars/model/Vehicle.h"

namespace vx::bake::lights {

Mesh Shadow(const Vehicle& vehicle);
Mesh Beam(const Vehicle& vehicle);

/// Head and tail lamps at night.
Mesh Halos(const Vehicle& vehicle);
/// The fainter ones, with a streak, that the showroom's camera sees.
Mesh Glints(const Vehicle& vehicle);
Mesh Brake(const Vehicle& vehicle);
/// `side` is 1 for the right and -1 for the left.
Mesh Blinkers(const Vehicle& vehicle, float side);
/// The police's red and blue, or a barrier's amber, flashing left and right in turn. Empty for other vehicles.
Mesh Beacons(const Vehicle& vehicle);
/// The solid lamps under the police's beacons.
Mesh BeaconLamps(const Vehicle& vehicle);

}  // namespace vx::bake::lights
