#include "tools/bake/cars/model/BlockVehicle.h"

#include "tools/bake/cars/model/Finishes.h"
#include "tools/bake/cars/model/Views.h"

namespace vx::bake {
namespace {

/// A bevel this wide rounds the whole slab, as a tank, and keeps both steps at any distance.
constexpr float RoundBevel = 0.3f;

/// A convex side profile, drawn out across the vehicle.
struct Slab {
    /// (z, y), anticlockwise.
    Outline Profile;
    /// Its inner and outer x. One that starts beside the centre line has an inner face too.
    float Inner, Outer;
    float Bevel;
    /// How far the side leans in for each metre of height.
    float Lean;
    bake::Finish Finish;

    static Slab Read(const Parameters& slab, Detail detail) {
        const float round = slab.NumberOr("Round", 0, 0, 1.5f);
        Outline profile = Rounded(slab["Profile"].Pairs(3), round);
        // Far off a rounded corner is cut straight across: each corner's middle point goes.
        if (detail == Detail::Distant && round > 0)
            for (size_t corner = profile.size() / 3; corner-- > 0;)
                profile.erase(profile.begin() + static_cast<std::ptrdiff_t>(3 * corner + 1));
        const float outer = slab["HalfWidth"].Number(0.02f, 2);
        return {Anticlockwise(profile),
                slab.NumberOr("From", 0, 0, outer),
                outer,
                slab.NumberOr("Bevel", 0, 0, outer),
                slab.NumberOr("Lean", 0, 0, 0.5f),
                finishes::Read(slab)};
    }

    Mesh Build(Detail detail) const;
};

Mesh Slab::Build(Detail detail) const {
    const float foot = std::ranges::min(Profile, {}, &Vec2::y).y;
    const auto vertex = [&](float x, Vec2 point, Vec3 normal) {
        const Vec3 position(x > Inner ? x - Lean * (point.y - foot) : x, point.y, point.x);
        return Vertex{.Position = position, .Normal = normalize(normal), .Rest = position};
    };
    Bounds bounds;
    for (Vec2 point : Profile) bounds.Encapsulate(Vec3(point, 0));
    const Vec2 centre(bounds.Center());
    const auto inset = [&](Vec2 point, float share) {
        return centre + (point - centre) * (1.f - 2 * Bevel * share / Vec2(bounds.Size()));
    };
    const Vec3 sideways(1, Lean, 0);

    Mesh mesh;
    std::vector<Vertex> outerFace;
    std::vector<Vertex> innerFace;
    for (size_t i = 0; i < Profile.size(); ++i) {
        const Vec2 a = Profile[i];
        const Vec2 b = Profile[(i + 1) % Profile.size()];
        const Vec3 out = normalize(Vec3(0, a.x - b.x, b.y - a.y));
        const float edge = Outer - Bevel;
        const float middle = Outer - Bevel * 0.3f;
        const Vec3 diagonal = out + sideways;
        outerFace.push_back(vertex(Outer, inset(a, 1), sideways));
        innerFace.push_back(vertex(Inner, a, -Axis::Right));
        const bool distant = detail == Detail::Distant;
        // Far off the camera is always above, and never sees a face that looks down at the road.
        if (!distant || out.y > -0.7f)
            mesh.AddFan({vertex(Inner, a, out), vertex(Inner, b, out), vertex(edge, b, out), vertex(edge, a, out)},
                        Finish, tags::Body);
        if (distant && Bevel < RoundBevel) {
            // Far off a narrow bevel is one flat step, in place of two that round it.
            mesh.AddFan({vertex(edge, a, out), vertex(edge, b, out), vertex(Outer, inset(b, 1), diagonal),
                         vertex(Outer, inset(a, 1), diagonal)},
                        Finish, tags::Body);
        } else {
            mesh.AddFan({vertex(edge, a, out), vertex(edge, b, out), vertex(middle, inset(b, 0.3f), diagonal),
                         vertex(middle, inset(a, 0.3f), diagonal)},
                        Finish, tags::Body);
            mesh.AddFan({vertex(middle, inset(a, 0.3f), diagonal), vertex(middle, inset(b, 0.3f), diagonal),
                         vertex(Outer, inset(b, 1), sideways), vertex(Outer, inset(a, 1), sideways)},
                        Finish, tags::Body);
        }
    }
    mesh.AddFan(outerFace, Finish, tags::Body);
    if (Inner > 0) mesh.AddFan(innerFace, Finish);
    return mesh;
}

View ViewOf(Frame frame, const Parameters& decal) {
    if (frame == Frame::Side) return views::Side();
    if (frame != Frame::Front && frame != Frame::Rear) decal["Frame"].Fail("must be Front, Rear or Side");
    const float limit = decal["Beyond"].Number(-10, 10);
    return frame == Frame::Front ? views::Front(limit) : views::Rear(limit);
}

}  // namespace

Vehicle BuildBlockVehicle(const Parameters& parameters, Detail detail) {
    Vehicle vehicle;
    for (const Parameters& slab : parameters["Slabs"].Elements())
        vehicle.Mesh.Append(Slab::Read(slab, detail).Build(detail));
    for (const Parameters& source : parameters["Decals"].Elements()) {
        const Decal decal = Decal::Read(source);
        decal.Apply(vehicle, {ViewOf(decal.GetFrame(), source)}, detail);
    }
    for (const Parameters& axle : parameters.ElementsOf("Axles")) {
        const float radius = axle["Radius"].Number(0.2f, 0.7f);
        vehicle.Wheels.push_back({{axle["HalfTrack"].Number(0.5f, 1.5f), radius, axle["Z"].Number(-8, 8)}, radius});
    }
    ShadeAndMirror(vehicle.Mesh);
    return vehicle;
}

}  // namespace vx::bake
