/// What a piece of scenery is drawn with. A prop is modelled round its own origin for the right of the road: +x leads
/// away from the road and +z along it. It is drawn once for each level of detail, with the same dice each time, so it
/// must roll all that decides its shape whatever the detail.
#pragma once

#include <map>
#include "tools/bake/mesh/Shapes.h"
#include "tools/bake/worlds/Noise.h"

namespace vx::bake {

enum class Detail { Near, Middle, Far };
enum class WindowStyle { Office, Glass, Flats, Sash };

struct Lamp {
    Vec3 Position;
    Vec3 Color;
    /// The radii of its halo and of the pool of light that it throws. Either may be 0.
    float Halo = 0, Reach = 0;
};

/// The halo along a lit tube.
struct Ribbon {
    Vec3 From, To;
    Vec3 Color;
    float Width = 0;
};

/// Tags the triangles of a closed shape, whose backs need not be drawn.
inline constexpr uint32_t OneSided = 1;

struct Scenery {
    Mesh Solids;
    /// Textured with windows.
    Mesh Walls;
    std::vector<Lamp> Lamps;
    std::vector<Ribbon> Ribbons;

    void Append(const Scenery& other, const Mat4& transform = Mat4(1));
};

inline Finish Matte(Vec3 color) {
    return {.Color = color};
}
inline Finish Matte(uint32_t rgb) {
    return Matte(DisplayColor(rgb));
}
/// Takes no light and casts no shadow.
inline Finish Glowing(Vec3 color) {
    return {.Color = color, .Glow = 1};
}
inline Finish Glowing(uint32_t rgb) {
    return Glowing(DisplayColor(rgb));
}

inline constexpr std::array<float, 2> BothSides{-1, 1};
inline const Vec3 Oncoming{0, 0, -1};
inline const Vec3 Roadward{-1, 0, 0};

inline float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// The level direction at an angle in radians from +x towards +z.
inline Vec3 Around(float angle) {
    return {std::cos(angle), 0, std::sin(angle)};
}

class Prop : public Dice {
public:
    using Dice::Dice;

    /// What the size measures is up to the prop; most often it is the height.
    float Size = 1;
    /// Along the road, for what is laid end to end.
    float Length = 0;
    Vec3 Paint{1};
    bake::Detail Detail = Detail::Near;
    bool IsNight = false, IsSnowy = false;
    Scenery Drawn;

    bool IsNear() const { return Detail == Detail::Near; }
    bool IsFar() const { return Detail == Detail::Far; }
    int ByDetail(int near, int middle, int far) const { return IsNear() ? near : IsFar() ? far : middle; }

    /// Declares that what `draw` adds is seen only from its front, as boxes and tubes are.
    void Closed(const std::function<void()>& draw);

    /// Leaves out the faces that cannot be seen from the road, and darkens the sides towards their foot.
    void Box(Vec3 from, Vec3 to, const Finish& finish);
    void Face(const std::vector<Vec3>& corners, Vec3 outward, const Finish& finish);
    /// A convex polygon with a colour at each corner.
    void Shaded(const std::vector<std::pair<Vec3, Vec3>>& corners, Vec3 normal, float glow = 0);
    /// An upright rectangle from one lower corner to the opposite upper one, which fades from bottom to top.
    void Pane(Vec3 from, Vec3 to, Vec3 outward, const Finish& bottom, const Finish& top);
    /// Through points that have their radius as w. `banding` darkens the start of each stretch.
    void Tube(const std::vector<Vec4>& path, int sides, const Finish& finish, float banding = 0);
    void Beam(Vec3 from, Vec3 to, float radius, const Finish& finish);
    /// Turns (radius, height) points round an upright axis.
    void Turned(Vec3 at, const Outline& profile, int sides, const Finish& finish);
    /// Draws (x, y) points out along z. A profile that runs clockwise, seen along the road, faces outwards.
    void Extruded(const Outline& profile, float fromZ, float toZ, const Finish& finish);
    /// A flat-shaded surface through a grid of points, which faces away from `inside`.
    void Faceted(glm::ivec2 cells, const std::function<Vec3(int, int)>& point,
                 const std::function<Vec3(Vec3 centre, int row)>& color, const std::function<Vec3(Vec3)>& inside);
    /// A pitched roof with its gables. The ridge runs along z, or along x.
    void Roof(Vec3 from, Vec3 to, About ridge, const Finish& tiles, const Finish& gables);
    /// The four walls of a box, with whole rows of windows.
    void Walls(Vec3 from, Vec3 to, Vec3 color, WindowStyle style);
    /// The same round any convex ground plan of (x, z) points.
    void Walls(const Outline& plan, float bottom, float top, Vec3 color, WindowStyle style);
    /// An arrowhead that faces the traffic.
    void Chevron(Vec3 at, float size, Vec3 pointing, const Finish& finish);

    void Light(Vec3 at, Vec3 color, float halo, float reach = 0);
    /// A lit tube with its halo at night, and a painted one by day.
    void Neon(Vec3 from, Vec3 to, Vec3 color, float radius);
};

/// The window texture has so many bays across, and so many floors for each style, one style above the other.
inline constexpr int WindowBays = 16, WindowFloors = 8, WindowStyles = 4;
inline constexpr float FloorHeight = 3.2f;

using PropMaker = void (*)(Prop&);

/// Makes props known to the layout files.
struct RegisterProps {
    RegisterProps(std::initializer_list<std::pair<const std::string, PropMaker>> props);
};

/// Null for an unknown name.
PropMaker FindProp(const std::string& name);

}  // namespace vx::bake
