/*
 * Reads decals from parameter files and stamps them onto a vehicle's mesh. A decal is a list of
 * layers: one that is not Inside becomes a housing, and the Inside layers after it are cut to its
 * shape by way of the Housing tag. Apply places the layers in a frame on the body, simplifies them
 * for low detail, and records where lamps and plate ended up. The order of the layers therefore
 * carries meaning and must be kept.
 */
#include "tools/bake/cars/model/Decal.h"

#include "tools/bake/cars/model/Finishes.h"

namespace vx::bake {
namespace {

// Negative depths lie outside the surface, positive ones are sunk into it.
constexpr float DefaultLift = -0.003f;
/// Traffic is seen from far enough away for the depth buffer to lose a thin layer.
constexpr float TrafficLiftFactor = 3;
// Comes on top of the traffic factor: the default of 3 mm becomes 9 mm for Traffic and 13.5 mm for
// Distant.
constexpr float DistantLiftFactor = 1.5f;
/// Far off, a shape or a rim narrower than this falls between the pixels, and would only cost triangles.
constexpr float DistantLeastWidth = 0.05f;

// The outlines are flat, so z is 0 throughout, and Fills can compare whole vectors without z
// deciding the result.
Bounds Measure(const std::vector<Outline>& outlines) {
    Bounds bounds;
    for (const Outline& outline : outlines)
        for (Vec2 point : outline) bounds.Encapsulate(Vec3(point, 0));
    return bounds;
}

// Measures upright boxes, so a thin line that runs aslant has a wide box and does not count as
// narrow. One outline that is wide enough keeps the whole layer.
bool Narrow(const std::vector<Outline>& outlines) {
    return std::ranges::all_of(outlines, [](const Outline& outline) {
        const Vec3 size = Measure({outline}).Size();
        return std::min(size.x, size.y) < DistantLeastWidth;
    });
}

/// Whether `inner`, grown by a rim too narrow to see, covers `outer`.
bool Fills(const Bounds& inner, const Bounds& outer) {
    // An inner box from 0.04 to 0.26 fills an outer one from 0 to 0.3, as 4 cm is less than the
    // rim of 5.
    const Vec3 rim(DistantLeastWidth, DistantLeastWidth, 0);
    return glm::all(glm::lessThanEqual(inner.Min - rim, outer.Min)) &&
           glm::all(glm::greaterThanEqual(inner.Max + rim, outer.Max));
}

void ClearHousing(Mesh& mesh) {
    for (Triangle& triangle : mesh.Triangles) triangle.Tags &= ~tags::Housing;
}

}  // namespace

// Copies are spelled out as separate layers here, so Apply knows nothing of them. If a housing is
// copied, the Inside layers that follow lie in its last copy.
Decal Decal::Read(const Parameters& parameters) {
    Decal decal;
    decal.frame = parameters["Frame"].Choice<Frame>(
        {"Fascia", "Face", "Nose", "Tail", "Valance", "Bonnet", "Deck", "Wing", "Quarter", "Front", "Rear", "Side"});
    for (const Parameters& source : parameters["Layers"].Elements()) {
        Layer layer = ReadLayer(source);
        const int copies = source.Has("Copies") ? source["Copies"].Integer(2, 40) : 1;
        // Step is looked at just when there are copies; otherwise it stays unread for RejectUnread
        // to find.
        const Vec2 step = copies > 1 ? source["Step"].Pair() : Vec2(0);
        // Stores before it shifts, so the first copy stays where it was drawn: a step of 0.1 and
        // three copies give offsets of 0, 0.1 and 0.2.
        for (int i = 0; i < copies; ++i) {
            decal.layers.push_back(layer);
            for (Vec2& point : layer.Points) point += step;
        }
    }
    return decal;
}

// The first key found decides the shape, in the order Disc, Line, Box, Polygon. Size takes its
// meaning from that: radius, width or corner rounding.
Decal::Layer Decal::ReadLayer(const Parameters& parameters) {
    Layer layer;
    if (parameters.Has("Disc")) {
        layer = {Shape::Disc, {parameters["Disc"].Pair()}, parameters["Radius"].Number(0.005f, 1.5f)};
    } else if (parameters.Has("Line")) {
        layer = {Shape::Line, parameters["Line"].Pairs(2), parameters["Width"].Number(0.003f, 1)};
    } else {
        layer = {Shape::Polygon, {}, parameters.NumberOr("Round", 0, 0, 0.5f)};
        layer.Points = parameters.Has("Box") ? parameters["Box"].Pairs(2) : parameters["Polygon"].Pairs(3);
        // From here on a box is an ordinary polygon, so the rest of the code needs no case for it.
        if (parameters.Has("Box")) layer.Points = Rectangle(layer.Points[0], layer.Points[1]);
    }
    layer.Finish = finishes::Read(parameters);
    layer.Depth = parameters.NumberOr("Depth", DefaultLift, -0.05f, 0.5f);
    layer.Inside = parameters.Is("Inside");
    if (parameters.Has("From"))
        layer.LeastDetail = parameters["From"].Choice<Detail>({"Distant", "Traffic", "Race", "Showroom"});
    if (parameters.Has("Marks"))
        layer.Mark = parameters["Marks"].Choice<Mark>({"None", "Headlamp", "TailLamp", "Plate"});
    return layer;
}

// The frame scales the points but not Size, which is in metres. A disc thus stays round and a line
// keeps its width on any body, while their places move with its proportions.
std::vector<Outline> Decal::OutlinesOf(const Layer& layer, const FramePlacement& placement, Detail detail) {
    Outline points = layer.Points;
    for (Vec2& point : points) point = placement.Origin + point * placement.Scale;
    switch (layer.Shape) {
        case Shape::Disc: return {Ellipse(points[0], Vec2(layer.Size), ByDetail(detail, 6, 8, 10, 20))};
        case Shape::Line: return Stroke(points, layer.Size);
        case Shape::Polygon: break;
    }
    return {detail == Detail::Showroom ? Rounded(points, layer.Size) : points};
}

// Looks at the Inside layers up to the next housing, and just at those that are drawn at Distant;
// a layer left out there could not stand in for the housing. With none of them the answer is
// false.
bool Decal::OnlyARim(size_t housing, const FramePlacement& placement) const {
    const Bounds outer = Measure(OutlinesOf(layers[housing], placement, Detail::Distant));
    for (size_t i = housing + 1; i < layers.size() && layers[i].Inside; ++i)
        if (layers[i].LeastDetail == Detail::Distant &&
            Fills(Measure(OutlinesOf(layers[i], placement, Detail::Distant)), outer))
            return true;
    return false;
}

void Decal::Apply(Vehicle& vehicle, const FramePlacement& placement, Detail detail) const {
    // Far off, a shape too narrow to see is left out with what lies inside it, and a housing that would show only as
    // a thin rim is left out while what lies inside it goes onto the body.
    bool unseen = false;
    // Like unseen, this is set by a housing and holds for the Inside layers after it, so both must
    // live outside the loop.
    bool rim = false;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        if (detail < layer.LeastDetail) continue;
        const std::vector<Outline> outlines = OutlinesOf(layer, placement, detail);
        if (detail == Detail::Distant && !layer.Inside) {
            unseen = Narrow(outlines);
            rim = !unseen && OnlyARim(i, placement);
            if (rim) continue;
        }
        if (detail == Detail::Distant && unseen) continue;
        const bool inside = layer.Inside && !rim;
        // The previous housing loses its tag before the new one is stamped, or the coming Inside
        // layers would land on both.
        if (!inside) ClearHousing(vehicle.Mesh);
        Stamp stamp{.Finish = layer.Finish,
                    .Depth = layer.Depth,
                    .Onto = inside ? tags::Housing : tags::Body,
                    .Tags = inside ? 0 : tags::Housing};
        // Taking the smaller depth turns sunken layers into raised ones: 0.02 becomes -0.003 and
        // then -0.009, so low detail has no recesses.
        if (detail <= Detail::Traffic) stamp.Depth = std::min(layer.Depth, DefaultLift) * TrafficLiftFactor;
        // Far off, joined pieces lie a little further out, as a flat piece sinks into a curve.
        if (detail == Detail::Distant) stamp.Depth *= DistantLiftFactor, stamp.Join = true;

        // The first outline that lands on the mesh gives the mark its place. If none does, the
        // layer leaves no mark.
        std::optional<Vec3> middle;
        for (const Outline& outline : outlines) {
            stamp.Outline = outline;
            const std::optional<Vec3> stamped = stamp.Apply(vehicle.Mesh, placement.View);
            if (!middle) middle = stamped;
        }
        if (!middle) continue;
        if (layer.Mark == Mark::Headlamp) vehicle.Headlamps.push_back(*middle);
        if (layer.Mark == Mark::TailLamp) vehicle.TailLamps.push_back(*middle);
        // A car has one plate, on the centre line, so x is set to 0 and a later mark replaces an
        // earlier one. Lamps are added to lists instead.
        if (layer.Mark == Mark::Plate) vehicle.Plate = Vec3(0, middle->y, middle->z);
    }
    // Leaves the mesh without Housing tags, on which the next decal, CutArch and DrawBumperLedge
    // rely.
    ClearHousing(vehicle.Mesh);
}

// Names must be unique across the whole folder, not just within a file, as emplace refuses a
// second entry. RejectUnread has to wait until all of a file's decals are read, since it would
// otherwise object to keys still to come.
Decals LoadDecals(const Path& folder) {
    Decals decals;
    for (const Path& file : ParameterFiles(folder)) {
        const Parameters parameters = Parameters::Load(file);
        for (const Parameters& source : parameters.Elements())
            if (!decals.emplace(source["Name"].Text(), Decal::Read(source)).second) source["Name"].Fail("is taken");
        parameters.RejectUnread();
    }
    return decals;
}

}  // namespace vx::bake
