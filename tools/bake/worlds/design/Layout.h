/// What stands along a kit's road, segment by segment. content/worlds/README.md describes the file.
#pragma once

#include <optional>
#include "tools/bake/mesh/Parameters.h"
#include "tools/bake/worlds/props/Prop.h"

namespace vx::bake {

inline constexpr float SegmentLength = 200;
/// Half the width of the paved road, with its verges.
inline constexpr float RoadEdge = 9;

/// The ground at some distance from the middle of the road.
struct GroundBand {
    float X = 0, Y = 0;
    /// How far it may rise above Y.
    float Rough = 0;
    Vec3 Color;
};

enum class Side { Both, Left, Right, Middle };

/// Props of one kind. Pairs are ranges to draw from.
struct PropRow {
    PropMaker Make = nullptr;
    bake::Side Side = Side::Middle;
    Vec2 X, Y, Z, Size, Turn;
    /// Either one every so many metres, or so many at random places on each side.
    float Every = 0;
    int Count = 1;
    float Jitter = 0;
    float Length = 0;
    std::vector<Vec3> Paints;
    bool Floats = false;
    /// The radius in which it keeps fillers away.
    float Clears = 0;
    /// It came from a group, and gives way to the segment's gap and landmarks.
    bool IsFiller = false;
};

/// A stretch in which the ground sinks under the road, or rises beside it.
struct Relief {
    Vec2 Z;
    float Height = 0;
    bake::Side Side = Side::Both;
};

struct SegmentPlan {
    int Seed = 0;
    std::vector<PropRow> Rows;
    std::vector<Relief> Reliefs;
    /// No fillers stand here.
    std::optional<Vec2> Gap;
    /// Dark, with the cars' lights on.
    std::optional<Vec2> Tunnel;
};

struct Layout {
    /// From the road outwards.
    std::vector<GroundBand> Left, Right;
    Vec3 Cliff;
    /// How strongly the ground is mottled, for each of red, green and blue.
    Vec3 Mottle;
    float WaterLevel = 0;
    std::vector<SegmentPlan> Segments;

    static Layout Read(const Parameters& file);
};

inline bool IsWithin(const std::optional<Vec2>& range, float value) {
    return range && value >= range->x && value < range->y;
}

}  // namespace vx::bake
