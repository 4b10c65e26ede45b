/// The stage that builds the worlds and the arenas' curves and cards from content/worlds.

#include <fmt/format.h>
#include "data/DataBase.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/WorldData.h"
#include "tools/bake/worlds/Fixtures.h"
#include "tools/bake/worlds/pictures/ArenaCard.h"
#include "tools/bake/worlds/pictures/Sky.h"
#include "tools/bake/worlds/pictures/Surfaces.h"
#include "tools/bake/worlds/segment/SegmentFiles.h"

namespace vx::bake {
namespace {

// The bake's segment length and the one in the race's data must change together, or the build
// stops here.
static_assert(SegmentLength == WorldData::SegmentLength);

/// The files that one world is made from.
struct WorldSource {
    Path Content, LookFile, LayoutFile;

    // The look file is opened while the plan is still being made, because its Layout field names
    // the second input: "coast" there would give worlds/layouts/coast.json.
    WorldSource(const Plan& plan, const Path& lookFile)
        : Content(plan.Content("")),
          LookFile(lookFile),
          LayoutFile(plan.Content("worlds/layouts") / (Parameters::Load(lookFile)["Layout"].Text() + ".json")) {}

    // Load draws on the world's record too, so the balance file counts as an input beside the two
    // design files.
    std::vector<Path> Inputs() const { return {LookFile, LayoutFile, Content / "balance/world.json"}; }

    // The database must be filled before GetData can look up the record. The look file's stem
    // picks that record, so it has to name a WorldType, and renaming the file picks another world.
    std::pair<Look, Layout> Load() const {
        DataBase::InitInstanceFromFolder(Content);
        const Parameters look = Parameters::Load(LookFile);
        const auto type = EnumFromName<WorldType>(LookFile.stem().string());
        if (!type) look.Fail("is not named after a world");
        return {Look::Read(look, *WorldData::GetData(*type)), Layout::Read(Parameters::Load(LayoutFile))};
    }
};

void WriteSky(Output& out, const Look& look) {
    out.Write(look.Bundle, look.Entry("Sky.png"), PaintPanorama(look, 3600).ToPng());
    out.Write(look.Bundle, look.Entry("Env.png"), PaintHazeMap(look.Sky).ToPng());
    out.Write(look.Bundle, look.Entry("Cube.png"), PaintCarCube(look).ToPng());
    out.Write(
        look.Bundle, look.Entry("Sky.mat"),
        Element("Material").Set("shader", "sky").Set("_MainTex", look.Entry("Sky.png")).Set("_Rotation", 0).ToXml());
}

// RoadSurface, GroundSurface, WaterSurface and WallSurface also colour the arena cards, so a
// change to one of them shows in both places. The write helper pairs a texture with a material
// that points to it by entry name.
void WriteSurfaces(Output& out, const Look& look, const Layout& layout) {
    const auto write = [&](const std::string& name, Element material, const Picture& texture) {
        out.Write(look.Bundle, look.Entry(name + ".png"), texture.ToPng());
        out.Write(look.Bundle, look.Entry(name + ".mat"), material.Set("_MainTex", look.Entry(name + ".png")).ToXml());
    };
    const auto material = [](const char* shader) { return Element("Material").Set("shader", shader); };
    write("Road", material("ground").Set("keywords", look.IsWet ? "ROAD WET" : "ROAD").Set("_Sheen", look.Road.Sheen),
          Picture::Paint(1024, 256, [&](Vec2 at) { return RoadSurface(look, at); }));
    write("Ground", material("ground").Set("queue", "2020"),
          Picture::Paint(256, 256, [&](Vec2 at) { return GroundSurface(look, layout, at); }));
    write("Water", material("water").Set("_Color", look.Water).Set("_Glitter", look.Sky.Halo),
          Picture::Paint(256, 256, WaterSurface));
    // A bay on one floor takes 44 by 44 pixels, and the window styles share the height: 2 styles
    // of 8 floors would need 704 rows.
    constexpr int PixelsPerBay = 44;
    write("Walls", material("scenery").Set("keywords", "WINDOWS"),
          Picture::Paint(WindowBays * PixelsPerBay, WindowFloors * WindowStyles * PixelsPerBay,
                         [&](Vec2 at) { return WallSurface(look, at); }));
    out.Write(look.Bundle, look.Entry("Lightmap.png"),
              Picture::Paint(16, 128, [&](Vec2 at) { return CarLight(look, at); }).ToPng());
}

/// The sky, the segments and the cards each take half a second to two seconds.
void PlanWorld(Plan& plan, const WorldSource& source) {
    const std::string name = source.LookFile.stem();
    // The steps copy source, which is a local of the loop in PlanWorlds, and load the files for
    // themselves, so neither relies on the other having run.
    plan.AddLong(name + " sky", source.Inputs(), [source](Output& out) {
        const auto [look, layout] = source.Load();
        WriteSky(out, look);
        WriteSurfaces(out, look, layout);
    });
    plan.AddLong(name + " segments", source.Inputs(), [source](Output& out) {
        const auto [look, layout] = source.Load();
        // The index is the segment's place in the layout, and a route's card picks its segments by
        // the same number, so reordering the layout changes what both refer to.
        for (size_t index = 0; index < layout.Segments.size(); ++index)
            WriteSegment(out, look, Segment::Build(look, layout, index), index);
    });
}

/// Gives each route of the file with the record of its arena.
void ForEachRoute(const Path& content, const Path& file,
                  const std::function<void(const Route&, const ArenaData&)>& use) {
    DataBase::InitInstanceFromFolder(content);
    const Parameters routes = Parameters::Load(file);
    for (const Parameters& route : routes.Elements()) {
        const auto type = EnumFromName<ArenaType>(route["Arena"].Text());
        const ArenaData* arena = type ? ArenaData::GetData(*type) : nullptr;
        // An unknown name, an arena without a record and an arena of another world all end in the
        // same failure.
        if (!arena || ToString(arena->WorldType) != file.stem()) route["Arena"].Fail("is no arena of this world");
        use(Route::Read(route), *arena);
    }
    // Has to follow the loop: a field counts as read once Route::Read or the check above has taken
    // it.
    routes.RejectUnread();
}

/// Only the curves depend on the arenas' balance, so that a change to it does not draw the cards again.
void PlanRoutes(Plan& plan, const WorldSource& source) {
    const std::string name = source.LookFile.stem();
    const Path file = plan.Content("worlds/routes") / source.LookFile.filename();
    plan.Add(name + " curves", {file, plan.Content("balance/arenas.json")}, [source, file](Output& out) {
        ForEachRoute(source.Content, file, [&](const Route& route, const ArenaData& arena) {
            // The record decides the bundle and the track's length, the route the shape of the
            // road.
            out.Write(arena.CurveData.AssetBundleName, fmt::format("arenas/{}_Curve.xml", arena.Type),
                      route.Curve(static_cast<float>(arena.TrackLenth)).ToXml());
        });
    });
    std::vector<Path> inputs = source.Inputs();
    inputs.push_back(file);
    plan.AddLong(name + " cards", inputs, [source, file](Output& out) {
        const auto [look, layout] = source.Load();
        ForEachRoute(source.Content, file, [&](const Route& route, const ArenaData& arena) {
            out.Write(Resources, fmt::format("arenas/{}_Card.png", arena.Type),
                      PaintArenaCard(look, layout, route.Card).ToPng());
        });
    });
}

void PlanWorlds(Plan& plan) {
    // A look file is what makes a world: adding one plans its sky, segments, curves and cards,
    // with the routes taken from the file of the same name.
    for (const Path& file : plan.List("worlds/looks", ".json")) {
        const WorldSource source(plan, file);
        PlanWorld(plan, source);
        PlanRoutes(plan, source);
    }
    const Path fixtures = plan.Content("worlds/fixtures");
    plan.Add("fixtures", {fixtures}, [fixtures](Output& out) { WriteFixtures(out, fixtures); });
}

// Nothing else here calls PlanWorlds; this static object hands it over when the program starts.
const RegisterStage stage({.Name = "worlds", .Code = {"tools/bake/worlds", "tools/bake/mesh"}, .MakePlan = PlanWorlds});

}  // namespace
}  // namespace vx::bake
