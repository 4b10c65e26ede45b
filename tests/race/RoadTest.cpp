/*
 * Checks the road from its curve to the zones along it. The first tests build a curve, a lamp or a
 * spline by hand, without a race, and read the results from the global shader values, the
 * environment or the object itself. The Road tests drive a real race on an empty road and compare
 * the segments in the "Roads" scene with the distance the car has covered. Segments are found
 * through the scene in no set order, so they are sorted by position before use.
 */
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/effects/Lights.h"
#include "engine/scene/Scenes.h"
#include "race/road/CurveShaderFeed.h"
#include "race/road/RoadData.h"
#include "race/road/RoadManager.h"
#include "race/road/RoadTrigger.h"
#include "race/road/SplineMover.h"
#include "tests/race/RaceFixture.h"

namespace vx::test {
namespace {

constexpr float Radius = 2000;

/// Sixty points, 48 m apart, on a circle that bends to the right.
Ref<CurveData> Circle() {
    const auto curve = SceneObject::Create()->AddComponent<CurveData>();
    // This is 2400, or 50 times the 48 m between points.
    curve->CurveScaleZ = 40 * 60;
    for (int point = 0; point < 60; ++point) {
        // Each point turns the road by 48 / 2000 = 0.024 rad. The last one, point 59, is at 1.416
        // rad, still short of a quarter circle, so z grows from point to point.
        const float angle = static_cast<float>(point) * 48 / Radius;
        curve->Positions.emplace_back(Radius * (1 - std::cos(angle)), 0, Radius * std::sin(angle));
        curve->Rotations.push_back(Euler(0, angle * Rad2Deg, 0));
    }
    return curve;
}

TEST(CurveFeed, WindowMovesOnEvery1200MetresAndEndsOnTheLastPoint) {
    const auto curve = Circle();
    const auto feed = MakeRef<CurveShaderFeed>(curve, nullptr);
    // The part changes just after 1400 and again after 2600. Each part starts 25 points further
    // on, which is 25 * 48 = 1200 m. The order of the cases matters, as the check after the loop
    // expects the pivot to remain from the call at 2600.
    for (auto [z, part] : {std::pair{0.0f, 0}, {1400, 0}, {1400.1f, 1}, {2600, 1}, {9000, 2}}) {
        feed->UpdateShader(z, {});
        const auto& window = ShaderGlobals().Find("_Positions")->Array;
        EXPECT_EQ(ShaderGlobals().GetFloat("_Part"), part) << z;
        EXPECT_EQ(Vec3(window.at(0)), curve->Positions[static_cast<size_t>(25 * part)]);
        // Part 0 shows points 0 to 49. Part 1 would need points up to 74 and part 2 up to 99, but
        // the curve ends at 59, so the last entry repeats that point.
        EXPECT_EQ(Vec3(window.at(49)), curve->Positions[part == 0 ? 49 : 59]);
    }
    EXPECT_EQ(ShaderGlobals().GetFloat("_PlayerZ"), 2600) << "past the curve's end the pivot stays";
}

TEST(CurveFeed, RoadBendsAwayFromThePlayerAndTheSkyAndCullingFollow) {
    const auto sky = MakeRef<Material>();
    // A rotation other than 0 shows that the bend is added to the sky's own angle and does not
    // replace it.
    sky->SetFloat("_Rotation", -10);
    const auto feed = MakeRef<CurveShaderFeed>(Circle(), sky);
    feed->InitShader();
    feed->UpdateShader(1000, {});

    // The point beside the player is where the bend begins, so it must stay in place.
    EXPECT_LT(glm::distance(feed->Bend({3, 1, 1000}), Vec3(3, 1, 1000)), 0.01f);
    const Vec3 ahead = feed->Bend({0, 0, 1400});
    // 400 m ahead is 0.2 rad along the circle, which puts the road about 39.9 m to the right.
    EXPECT_NEAR(ahead.x, Radius * (1 - std::cos(400 / Radius)), 0.3f);
    // 1000 m along the curve is 0.5 rad or 28.65 degrees, so the sky ends at 18.65.
    EXPECT_NEAR(sky->GetFloat("_Rotation"), 1000 / Radius * Rad2Deg - 10, 0.01f);
    // The box is given where it lies on the straight road. Displaced, it must contain the bent
    // point, or things in sight round the bend would be culled.
    EXPECT_TRUE(Environment::Current().Displace({{-8, -1, 1300}, {8, 5, 1500}}).Contains(ahead));
}

TEST(RaceTemplates, FaultsAreLoadErrors) {
    // Parse itself has to throw, before anything is instantiated. The first template, for
    // instance, has three positions but a single rotation.
    for (const char* xml : {
             R"(<Object class="CurveData" CurveScaleZ="120" Positions="0 0 0, 0 0 48, 0 0 96" Rotations="0 0 0 1"/>)",
             R"(<Object class="TrafficCar"><Object name="Model"><BoxCollider/></Object></Object>)",
             R"(<Object class="VehicleLogic"><Object name="Model"/></Object>)",
             R"(<Object class="VehicleCollider"/>)",
         })
        EXPECT_THROW(Template::Parse(xml), FileError) << xml;
}

TEST(FlashLight, BlinksAfterItsDelay) {
    const auto lamp =
        Instantiate(Template::Parse(R"(<Object class="FlashLight" startDelay="0.5"><LensFlare/></Object>)"));
    std::string seen;
    for (int step = 0; step < 14; ++step) {
        // Steps of 0.26 s keep clear of the moments when the light changes; steps of 0.25 s would
        // land right on them.
        Loop::Step(0.26f);
        seen += lamp->GetComponent<LensFlare>()->IsEnabled() ? '#' : '.';
    }
    // Lit from step 6 (1.56 s) to step 9 (2.34 s), dark for four steps and lit again at step 14
    // (3.64 s). That fits a delay of 0.5 s and then one second dark and one second lit in turn.
    EXPECT_EQ(seen, ".....####....#");
}

TEST(SplineMover, MovesByDistanceAndStopsAtTheEnd) {
    SplineMover mover;
    for (float x : {0.0f, 10.0f, 20.0f, 30.0f}) mover.AddPoint({x, 0, 0});
    mover.Move(5);
    // Moves add up: 5 + 7 = 12, which lies past the second point.
    mover.Move(7);
    EXPECT_NEAR(mover.Position().x, 12, 1e-3f);
    EXPECT_NEAR(mover.Tangent().x, 1, 1e-3f);
    // Far more than the 18 m that are left. The mover stays on the last point and does not run on
    // beyond it.
    mover.Move(100);
    EXPECT_NEAR(mover.Position().x, 30, 1e-3f);
}

using Road = RaceTest;

TEST_F(Road, SegmentsChainAheadAndTheirZonesSwitchTheLights) {
    StartOnEmptyRoad();
    ReachSpeed(200);
    std::vector<float> starts;
    for (const auto& segment : Scenes::Find("Roads")->GetComponentsInChildren<RoadData>())
        starts.push_back(segment->Owner()->Position().z);
    std::ranges::sort(starts);
    // Segments are 200 m long and follow each other from 0 without a gap or a double.
    for (size_t index = 0; index < starts.size(); ++index) EXPECT_EQ(starts[index], 200 * index);
    // The point 1200 m ahead of the car has to lie in the last segment, so at most 100 m from its
    // middle, with 1 m to spare.
    EXPECT_NEAR(starts.back() + 100, Car().DistanceTaken + 1200, 101);

    // The zone includes its first metre. It begins at 1700 and is over before 1850, as the lights
    // below show.
    EXPECT_TRUE(Module<RoadManager>().IsNightLightZone(1700));
    EXPECT_FALSE(Module<RoadManager>().IsNightLightZone(1699));
    const auto lights = Car().Owner()->FindDescendant("Beam");
    for (auto [distance, isLit] : {std::pair{1750.0f, true}, {1850, false}}) {
        HoldUntil(Gas, [&] { return Car().DistanceTaken > distance; });
        EXPECT_EQ(lights->IsActive(), isLit);
    }
}

/// A mark for each segment in the order of the road: whether its triggers still act.
std::string ArmedSegments() {
    auto segments = Scenes::Find("Roads")->GetComponentsInChildren<RoadData>();
    std::ranges::sort(segments, {}, [](const auto& segment) { return segment->Owner()->Position().z; });
    std::string marks;
    for (const auto& segment : segments) {
        const auto triggers = segment->Owner()->GetComponentsInChildren<RoadTrigger>();
        // A segment without triggers counts as armed, since all_of is true for an empty list.
        marks += std::ranges::all_of(
                     triggers,
                     [](const auto& trigger) { return trigger->template GetComponent<BoxCollider>()->IsEnabled(); })
                     ? '#'
                     : '.';
    }
    return marks;
}

TEST_F(Road, TriggersGoOffOnceTheLastRacerIsPast) {
    setup.Opponents = MakeBots(1, 1);
    StartOnEmptyRoad();
    Module<VehicleManager>().HideCarsForTutorial();
    HoldUntil(Gas, [&] { return Car().DistanceTaken > 1300; });
    // The player is past the first five segments; the opponent decides.
    const auto passedBy = [](float distance) {
        std::string marks;
        // One mark for each of the first six segments, a dot if its end has been passed. For 275 m
        // that gives ".#####".
        for (float end = 200; end <= 1200; end += 200) marks += end <= distance ? '.' : '#';
        return marks;
    };
    EXPECT_EQ(ArmedSegments().substr(0, 6), passedBy(Opponent(0).DistanceTaken)) << "the opponent waits behind";
    EXPECT_LT(Opponent(0).DistanceTaken, 600);

    Module<VehicleManager>().ShowCarsForTutorial(900);
    Hold({}, 0.5f);
    EXPECT_EQ(ArmedSegments().substr(0, 6), passedBy(Opponent(0).DistanceTaken));
    // The opponent goes on from 900 m, past the ends at 200, 400, 600 and 800 but not yet past
    // 1000.
    EXPECT_EQ(ArmedSegments().substr(0, 6), "....##");
}

}  // namespace
}  // namespace vx::test
