/// A world's time of day and weather: the colours of its sky, light, road and water.
/// All colours are as they show on screen.
#pragma once

#include "tools/bake/mesh/Parameters.h"

namespace vx {
struct WorldData;
}

namespace vx::bake {

enum class Skyline { Hills, Mesas, Peaks, Towers };

struct SkyLook {
    Vec3 Zenith, Middle, Horizon;
    /// The horizon under the sun, and the halo round it.
    Vec3 Sunward, Halo;
    /// Towards the disc of the sun or the moon, and its radius in radians.
    Vec3 Sun;
    float SunSize = 0;
    Vec3 CloudLit, CloudShaded;
    float CloudCover = 0;
    int CloudSeed = 0;
    /// 0 for heaps and 1 for long streaks.
    float CloudStreak = 0;
    bake::Skyline Skyline = Skyline::Hills;
    Vec3 SkylineColor;
    /// The skyline leaves the left open.
    bool HasSea = false;
};

struct LightLook {
    /// Towards the light that shapes the scenery. A low sun is cheated upwards, or all would lie in shadow.
    Vec3 Direction;
    Vec3 Sun, Above, Below;
    /// What the ground is multiplied by.
    Vec3 GroundLit, GroundShaded;
};

enum class Verge { Plain, Kerb, Drift };

struct RoadLook {
    Vec3 Asphalt, EdgeLine, Sheen;
    bake::Verge Verge = Verge::Plain;
    /// Of the kerb's dark stones, or of what drifts onto the road.
    Vec3 VergeColor;
};

struct Look {
    std::string Name;
    std::string Bundle;
    std::string Layout;
    SkyLook Sky;
    LightLook Light;
    RoadLook Road;
    Vec3 Water;
    float LitWindows = 0;
    /// Where the fog begins and where it hides all, in metres.
    Vec2 Fog;
    bool IsNight = false, IsWet = false, IsSnowy = false;

    /// The sun's place, the fog and the weather are the record's, so that the cars agree with the scenery.
    static Look Read(const Parameters& file, const WorldData& record);

    /// The bundle entry of one of the world's files.
    std::string Entry(std::string_view file) const;
};

/// Degrees from +z towards +x, and above the horizon.
Vec3 DirectionOf(float bearing, float elevation);

inline const Vec3 SnowColor{0.93f, 0.95f, 1};

}  // namespace vx::bake
