/*
 * Places boxes in a scene, moves them and checks which contacts the physics step reports and which
 * boxes the queries find. For triggers, a listener on one object writes each entry and departure
 * into a string, so that a single comparison covers both the events and their order. Positions are
 * set first and the step comes after, because contacts are judged over the movement between two
 * steps. Queries need no step and must answer from the current placement of objects and their
 * parents.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Loop.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

struct Witness : Component, TriggerListener {
    std::string Heard;
    // Runs inside the report, after the entry is written down, so a test can change the scene
    // while other contacts are still waiting to be reported.
    std::function<void(BoxCollider&)> WhenEntered;

    // Empties the record as it returns it, so the next check sees only what happened since.
    std::string Take() { return std::exchange(Heard, {}); }
    void OnTriggerEnter(BoxCollider& other) override {
        Heard += "+" + other.Owner()->Name();
        if (WhenEntered) WhenEntered(other);
    }
    void OnTriggerLeave(BoxCollider& other) override { Heard += "-" + other.Owner()->Name(); }
};

// Size is the full extent of the box and yaw is in degrees about the y axis. The scene keeps the
// object, so callers may drop the returned reference.
Ref<SceneObject> AddBox(std::string name, Vec3 position, Vec3 size, float yaw = 0) {
    auto object = SceneObject::Create(std::move(name));
    object->SetPositionAndRotation(position, Euler(0, yaw, 0));
    object->AddComponent<BoxCollider>()->Size = size;
    return object;
}

const Vec3 carSize{2, 1.4f, 4.4f};

TEST(Triggers, MissNothingAtTopSpeedAndAnyFrameRate) {
    // At 1/3 of a second the car goes from z = 83.3 to 125 in one step and overlaps the line at
    // 101 in neither place, so only a sweep can find it. Sideways, the car reaches 1 from its
    // middle: the oncoming car at 1.9 overlaps by 0.1, and the one at 2.1 stays clear by 0.1.
    for (float frame : {1 / 240.0f, 1 / 60.0f, 1 / 11.0f, 1 / 3.0f}) {
        auto car = AddBox("car", {0, 0, 0}, carSize);
        auto witness = car->AddComponent<Witness>();
        auto oncoming = AddBox("oncoming", {1.9f, 0, 500}, carSize);
        AddBox("line", {0, 0, 101}, {20, 5, 0.01f});
        AddBox("beside", {2.1f, 0, 200}, carSize);
        for (float time = 0; time < 5; time += frame) {
            // Both cars move before the step, so the sweep has to work with their movement
            // relative to each other, 155 units a second.
            car->SetPosition({0, 0, 125 * time});
            oncoming->SetPosition({1.9f, 0, 500 - 30 * time});
            Loop::Step(frame);
        }
        EXPECT_EQ(witness->Heard, "+line-line+oncoming-oncoming") << frame;
        Loop::Shutdown();
    }
}

TEST(Triggers, AJumpTouchesNothingOnTheWay) {
    auto car = AddBox("car", {}, carSize);
    auto witness = car->AddComponent<Witness>();
    AddBox("wall", {0, 0, 10}, {9, 9, 1});
    Physics::Step();
    car->SetPosition({0, 0, 20});
    // The mark belongs to the move just made and must be set before the step, or the way from 0 to
    // 20 would be swept through the wall.
    car->GetComponent<BoxCollider>()->MarkJump();
    Physics::Step();
    // Switching off and on makes the car start anew where it stands, so the way back through the
    // wall is not swept either.
    car->SetActive(false);
    car->SetPosition({});
    car->SetActive(true);
    Physics::Step();
    // This move carries no mark, yet a thousand units in a single step is taken for a jump too.
    car->SetPosition({0, 0, 1000});
    Physics::Step();
    EXPECT_EQ(witness->Heard, "");
}

TEST(Triggers, TurnedBoxesTouchByTheirShapesAndNotByTheirBounds) {
    // Turned by 45 degrees, the rail runs through (3, 0, 3), while its bounds reach about 3.6
    // along x and z both ways and so take in the box at (3, 0, -3) as well.
    auto witness = AddBox("rail", {}, {0.2f, 1, 10}, 45)->AddComponent<Witness>();
    AddBox("clear", {3, 0, -3}, Vec3(1));
    AddBox("on", {3, 0, 3}, Vec3(1));
    Physics::Step();
    EXPECT_EQ(witness->Heard, "+on");
}

TEST(Triggers, ReportInAFixedOrderAndSkipWhatWasSwitchedOffMeanwhile) {
    // Without automatic steps, Loop::Step reports nothing and the test decides when contacts are
    // found.
    Physics::SetAutoStep(false);
    auto b = AddBox("b", {}, Vec3(1)), a = AddBox("a", {}, Vec3(1)), c = AddBox("c", {}, Vec3(1));
    auto witness = AddBox("car", {}, carSize)->AddComponent<Witness>();
    // All three boxes touch the car in the same step. The order is that of creation, b before a,
    // and c is destroyed before its turn comes, so its entry must be dropped.
    witness->WhenEntered = [&](BoxCollider& other) {
        if (other.Owner() == a) c->DestroyNow();
    };
    Loop::Step();
    EXPECT_EQ(witness->Take(), "");
    Physics::Step();
    EXPECT_EQ(witness->Take(), "+b+a");

    // Off and on again between steps makes b a new contact without a departure for the old one.
    // Departures are reported before entries, hence "-a+b".
    b->SetActive(false);
    b->SetActive(true);
    a->SetPosition({9, 0, 0});
    Physics::Step();
    EXPECT_EQ(witness->Take(), "-a+b");
}

TEST(Queries, CastsFindTheNearestBoxOnTheLayer) {
    AddBox("decoy", {0, 0, 5}, Vec3(2));
    // The far box is made first, so finding the near one cannot come from the order of creation.
    // The one around the origin must be passed over, as the casts begin inside it.
    for (auto [name, z] : {std::pair{"far", 30.0f}, {"near", 10.0f}, {"around", 0.0f}})
        AddBox(name, {0, 0, z}, Vec3(2))->SetLayer(7);

    constexpr float miss = -1;
    // The direction has length 2, yet distances come out in world units: the near face at 10 - 1 =
    // 9, or 8.5 for a radius of 0.5. At x = 1.6 the sphere's middle passes 0.6 beside the edge and
    // touches it sqrt(1 - 0.36) = 0.8 before the face, so 9 - 0.8 - 3 = 5.2. At the corner the gap
    // is 0.8 both ways, about 1.13, which exceeds the radius.
    for (const auto& [origin, radius, reach, distance] : {
             std::tuple{Vec3(0, 0, 0), 0.0f, 50.0f, 9.0f},
             {{0, 0, 0}, 0, 8.9f, miss},
             {{0, 0, 0}, 0.5f, 50, 8.5f},
             {{1.01f, 0, 3}, 0, 50, miss},
             {{1.6f, 0, 3}, 1, 50, 5.2f},     // Past an edge.
             {{1.8f, 1.8f, 3}, 1, 50, miss},  // Through the corner that the sphere rounds off.
         }) {
        auto hit = Physics::SphereCast(origin, radius, {0, 0, 2}, reach, LayerMask::Only(7));
        EXPECT_NEAR(hit ? hit->Distance : miss, distance, 1e-3) << origin.x << ' ' << radius;
    }
    EXPECT_EQ(Physics::RayCast({}, Axis::Forward, 50).value().Collider->Owner()->Name(), "decoy");
}

TEST(Queries, OverlapSeesScaleAndCentreWithoutAStep) {
    auto box = AddBox("box", {}, Vec3(1))->GetComponent<BoxCollider>();
    // Scale applies to the centre as well as the size: the middle lands at 2 * 3 = 6 and the box
    // spans 4.5 to 7.5. The query takes half extents, so 0.6 around 8 reaches down to 7.4 and
    // touches, while 0.4 stops at 7.6.
    box->Center = {0, 0, 2};
    box->Owner()->SetLocalScale({1, 1, 3});
    EXPECT_EQ(Physics::OverlapBox({0, 0, 8}, Vec3(0.6f)).size(), 1u);
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 8}, Vec3(0.4f)).empty());
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 6}, Vec3(1), {}, LayerMask::Only(7)).empty());
}

TEST(Queries, SeeABoxWhereItsParentHasSinceMovedIt) {
    auto parent = SceneObject::Create("parent"), child = SceneObject::Create("box", parent);
    child->AddComponent<BoxCollider>()->Size = {1, 1, 4};
    auto hits = [](Vec3 point) { return Physics::OverlapBox(point, Vec3(0.1f)).size(); };
    EXPECT_EQ(hits({0, 0, 1.8f}), 1u);
    // The box is 4 long, so after the quarter turn it lies along x from 8 to 12. Doubling the
    // scale stretches that to 6 to 14. Only the parent is changed, so the child's placement must
    // be worked out again from it.
    parent->SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
    EXPECT_EQ(hits({0, 0, 1.8f}), 0u);
    EXPECT_EQ(hits({11.8f, 0, 0}), 1u);
    parent->SetLocalScale(Vec3(2));
    EXPECT_EQ(hits({13.8f, 0, 0}), 1u);
    EXPECT_EQ(hits({14.3f, 0, 0}), 0u);
    // A move alone, and then a turn alone.
    parent->SetPosition({20, 0, 0});
    EXPECT_EQ(hits({23.8f, 0, 0}), 1u);
    parent->SetRotation({});
    EXPECT_EQ(hits({23.8f, 0, 0}), 0u);
    EXPECT_EQ(hits({20, 0, 3.8f}), 1u);
}

}  // namespace
}  // namespace vx
