/// Trigger contacts and queries over the running boxes. Queries see the objects where they are now, step or no step.
#pragma once

#include "engine/physics/BoxCollider.h"

namespace vx {

struct CastHit {
    Ref<BoxCollider> Collider;
    float Distance = 0;
    Vec3 Point;
};

namespace Physics {

/// In metres: more than the fastest car covers in the longest frame.
inline constexpr float LongestSweep = 50;

/// Finds the contacts that began and ended since the last step, sweeping each box along its way, and reports first
/// the ended and then the begun, each in the order in which the boxes were switched on. A box that went right through
/// another enters in this step and leaves in the next.
void Step();
/// Whether the frame loop steps once a frame, after the updates, as it does at first.
void SetAutoStep(bool on);

std::vector<Ref<BoxCollider>> OverlapBox(Vec3 center, Vec3 extents, Quat rotation = {}, LayerMask layers = {});
/// The nearest hit. Casts pass over the boxes that they start in.
std::optional<CastHit> RayCast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = {});
std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers = {});

}  // namespace Physics
}  // namespace vx
