/// A segment of road with its scenery, modelled straight along +z from its origin.
#pragma once

#include "core/Pool.h"
#include "race/GameState.h"

namespace vx {

class BoxCollider;

/// A stretch, such as a tunnel, where cars show their lights. In metres from the segment's origin.
struct NightLightZone {
    float Start = 0, End = 0;
};
BOOST_DESCRIBE_STRUCT(NightLightZone, (), (Start, End))

class RoadData final : public PoolItem {
public:
    /// Makes the copy of the model that the reflection cameras see.
    void Init(const Ref<IPool>& pool) override;
    /// Once the last racer is past the segment, its triggers only cost time.
    void DisableTriggers();

    Ref<SceneObject> Model;
    /// Where the next segment starts.
    Ref<SceneObject> ConnectionPoint;
    std::vector<NightLightZone> Zones;
    float RoadLength = 0;

private:
    void OnGameStateChanged(GameState state);

    Ref<SceneObject> parabolic;
    std::vector<Ref<BoxCollider>> triggers;

    BOOST_DESCRIBE_CLASS(RoadData, (PoolItem), (Model, ConnectionPoint, Zones, RoadLength), (), ())
};

}  // namespace vx
