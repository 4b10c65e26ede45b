/*
 * Reads the looks, layouts and routes of the worlds and builds the segments and the terrain from
 * them. The first test spoils one field at a time in memory and expects a complaint that names it.
 * The others run once for each of the listed worlds: its look names the layout, and the segments
 * of that layout must leave the road clear and fit together in any order. The data base has to be
 * loaded before a look is read.
 */
#include "base/Text.h"
#include "data/arenas/WorldData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/data/TestData.h"
#include "tools/bake/worlds/design/Route.h"
#include "tools/bake/worlds/segment/Segment.h"
#include "tools/bake/worlds/segment/Terrain.h"

namespace vx::bake {
namespace {

const Path Sources = "content/worlds";

// Uses the world's data at once, so test::LoadDataBase must have run before.
Look LookOf(const Parameters& file, WorldType world) {
    return Look::Read(file, *WorldData::GetData(world));
}

TEST(WorldFiles, AWrongParameterFailsWithItsFileAndField) {
    struct Case {
        const char *File, *From, *To, *Complaint;
    };
    // Some edits change a value and not a name: 99 before a radius of 120 makes 99120, a minus
    // sign makes the elevation negative, and 110 in place of 11 makes the first X the greater one.
    // `Use` is made to name a group that does not exist, while the group itself stays as it was.
    const Case cases[] = {
        {"looks/Desert.json", R"("Zenith")", R"("Top")", "Sky.Zenith is missing"},
        {"looks/Desert.json", R"("Mesas")", R"("Dunes")", "Sky.Skyline.Shape must be one of"},
        {"looks/Desert.json", R"("Elevation": )", R"("Elevation": -)", "Light.Elevation must be a number from"},
        {"layouts/desert.json", R"("GuardRail")", R"("Rail")", "Groups.rails[0].Prop names no prop"},
        {"layouts/desert.json", R"("Use": ["rails")", R"("Use": ["rail")", "Groups.rail is missing"},
        {"layouts/desert.json", R"("Every")", R"("Each")", "Groups.rails[0].Each is not a known field"},
        {"layouts/desert.json", R"("Gap": [20, )", R"("Gap": [-20, )", "Gap must lie between 0 and 200"},
        {"layouts/desert.json", R"("X": [11, )", R"("X": [110, )", "X must name the lesser value first"},
        {"routes/Desert.json", R"("Radius": )", R"("Radius": 99)", "[0].Radius must be a number from"},
    };
    test::LoadDataBase();
    for (const auto& [name, from, to, complaint] : cases) {
        std::string text = Files::ReadText(Sources / name);
        // Replaces the first match only. If the content no longer has the text, `replace` throws
        // std::out_of_range and the test fails, so a case cannot go stale unnoticed.
        text.replace(text.find(from), std::string_view(from).size(), to);
        // Given the name along with the text, as the message must contain it and there is no file
        // on disk to take it from.
        const Parameters file = Parameters::Parse(text, name);
        const auto read = [&, kind = Path(name).parent_path()] {
            if (kind == "looks") LookOf(file, WorldType::Desert);
            if (kind == "layouts") Layout::Read(file);
            // A routes file is a list, and only its first route is read here, hence the `[0]` in
            // the expected complaint.
            if (kind == "routes") Route::Read(file.Elements().front());
        };
        EXPECT_THAT(read, testing::ThrowsMessage<std::exception>(
                              testing::AllOf(testing::HasSubstr(name), testing::HasSubstr(complaint))));
    }
}

/// Whether the triangle reaches into the space that cars and the chase camera pass through.
bool IsInTheWay(const Triangle& triangle) {
    // The floor lies a little above 0, so that the road itself and anything as low as 0.2 may be
    // there.
    constexpr float HalfWidth = 7.6f, Floor = 0.2f, Headroom = 4.6f;
    const auto& [a, b, c] = triangle.Corners;
    // The points below lie within the corners' bounds, give or take rounding, so a triangle that keeps well clear of
    // the space on one side needs no closer look.
    constexpr float Margin = 0.01f;
    // All three corners must lie beyond the same side. A triangle from x -10 to x 10 has no corner
    // over the road but may cross it, so it goes on to the points.
    const auto allOf = [&](auto isTrue) { return isTrue(a.Position) && isTrue(b.Position) && isTrue(c.Position); };
    if (allOf([](Vec3 p) { return p.x > HalfWidth + Margin; }) ||
        allOf([](Vec3 p) { return p.x < -HalfWidth - Margin; }) || allOf([](Vec3 p) { return p.y < Floor - Margin; }) ||
        allOf([](Vec3 p) { return p.y > Headroom + Margin; }))
        return false;
    static const std::vector<float> steps = Spaced(0, 1, 8);
    for (float towardsB : steps) {
        for (float towardsC : steps) {
            // Goes along the edge from a to b first and from there towards c, which spreads the
            // points over the whole triangle, edges and corners included.
            const Vec3 point = mix(mix(a.Position, b.Position, towardsB), c.Position, towardsC);
            if (std::abs(point.x) < HalfWidth && point.y > Floor && point.y < Headroom) return true;
        }
    }
    return false;
}

/// One world of each layout.
class EveryLayout : public testing::TestWithParam<WorldType> {
protected:
    EveryLayout() {
        test::LoadDataBase();
        // The order matters: the look is read with data from the data base, and the layout's file
        // name comes from the look.
        look = LookOf(Parameters::Load(Sources / "looks" / (ToString(GetParam()) + ".json")), GetParam());
        layout = Layout::Read(Parameters::Load(Sources / "layouts" / (look.Layout + ".json")));
    }

    Look look;
    Layout layout;
};

TEST_P(EveryLayout, LeavesTheRoadClear) {
    for (size_t index = 0; index < layout.Segments.size(); ++index) {
        const Segment segment = Segment::Build(look, layout, index);
        Scenery all = segment.Whole(Detail::Near);
        // Walls and ground join the solids, so that one search covers everything in the segment.
        all.Solids.Append(all.Walls);
        all.Solids.Append(segment.Ground);
        const auto obstacle = std::ranges::find_if(all.Solids.Triangles, IsInTheWay);
        // The message is put together only when the check fails, so `obstacle` is not followed
        // when it is the end.
        EXPECT_EQ(obstacle, all.Solids.Triangles.end()) << "segment " << index << " at z " << obstacle->Centre().z;
    }
}

TEST_P(EveryLayout, JoinsTheGroundOfAnySegmentToAnyOther) {
    // Both ends of every segment are compared with the start of the first one. If all of them
    // share that profile, any segment can follow any other without a step, and there is no need to
    // try each pair.
    const Terrain first(layout, layout.Segments.front());
    for (const SegmentPlan& plan : layout.Segments) {
        const Terrain other(layout, plan);
        for (float x : Spaced(-300, 300, 120))
            for (float z : {0.f, SegmentLength}) ASSERT_NEAR(other.HeightAt(x, z), first.HeightAt(x, 0), 1e-3) << x;
    }
}

// Only the layouts that these seven looks name are checked, so a new layout needs a world of its
// own here.
INSTANTIATE_TEST_SUITE_P(Worlds, EveryLayout,
                         testing::Values(WorldType::Desert, WorldType::OceanCity_Night, WorldType::City,
                                         WorldType::CityNight, WorldType::Forest_Sunny, WorldType::Jungle,
                                         WorldType::Winter),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vx::bake
