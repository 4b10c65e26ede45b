/// A generated vehicle: its mesh, and the places where a template hangs wheels, lights and effects on it.
/// Metres; it faces +z and stands on y = 0. The places are those of the right side, and the left mirrors them.
#pragma once

#include "tools/bake/mesh/Mesh.h"

namespace vx::bake {

/// From the plainest: traffic far off, traffic near by, racers in a race and in the showroom.
enum class Detail { Distant, Traffic, Race, Showroom };

inline int ByDetail(Detail detail, int distant, int traffic, int race, int showroom) {
    switch (detail) {
        case Detail::Distant: return distant;
        case Detail::Traffic: return traffic;
        case Detail::Race: return race;
        case Detail::Showroom: break;
    }
    return showroom;
}

/// Where a part has no plainer form, the distant model takes the traffic's.
inline int ByDetail(Detail detail, int traffic, int race, int showroom) {
    return ByDetail(detail, traffic, traffic, race, showroom);
}

/// Triangle tags: the surfaces that details are stamped onto.
namespace tags {
inline constexpr uint32_t Body = 1;
inline constexpr uint32_t SideGlass = 2;
inline constexpr uint32_t Screen = 4;
inline constexpr uint32_t Roof = 8;
/// The piece that the running decal laid last.
inline constexpr uint32_t Housing = 16;
}  // namespace tags

struct WheelMount {
    /// The middle of the wheel's outer face.
    Vec3 Position;
    float Radius = 0;
};

struct Vehicle {
    bake::Mesh Mesh;
    std::vector<WheelMount> Wheels;
    std::vector<Vec3> Headlamps;
    std::vector<Vec3> TailLamps;
    std::vector<Vec3> Exhausts;
    std::optional<Vec3> Plate;
    /// The police's flashing light.
    std::optional<Vec3> Beacon;
};

/// Darkens what is near the ground or faces it, and completes the half that was built by mirroring it.
void ShadeAndMirror(Mesh& half);

}  // namespace vx::bake
