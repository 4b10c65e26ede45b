/*
 * Exercises time ramps, delayed calls, colour blends, screen measures, small scene components and
 * the lookup of installed applications. Work that spans time is started first and then driven by
 * RunTaskFrames, Loop::Step or UpdateAll. Clock speed is shared state: the ramp tests read the
 * normal step at their start and end at scale 1, ready for the next test.
 */
#include <cstdlib>
#include <set>

#include "base/Clock.h"
#include "core/DelayCaller.h"
#include "core/DeviceUtils.h"
#include "core/GeneralUtils.h"
#include "core/MaterialExtensions.h"
#include "core/SceneUtils.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using namespace GeneralUtils;
using test::RunTaskFrames;

void ExpectSpeedAfterFrames(int frames, float scale, float normalStep) {
    RunTaskFrames(frames);
    EXPECT_EQ(Clock::TimeScale(), scale);
    // The fixed step follows the scale: at 0.1 it is a tenth of the normal step, at 0 it is zero.
    EXPECT_EQ(Clock::FixedDeltaTime(), normalStep * scale);
}

TEST(TimeRamps, BulletTimeReachesItsScaleAndComesBack) {
    const float step = Clock::FixedDeltaTime();
    BulletTimeReset();
    ExpectSpeedAfterFrames(1, 1, step);
    BulletTime(0.1f);
    RunTaskFrames(10);
    EXPECT_NEAR(Clock::TimeScale(), 0.4f, 0.05f);
    ExpectSpeedAfterFrames(60, 0.1f, step);
    BulletTime(0.5f);
    // Zero frames: going up from 0.1 to 0.5 takes hold at once, while the way down from 1 took
    // many frames.
    ExpectSpeedAfterFrames(0, 0.5f, step);
    BulletTimeReset();
    ExpectSpeedAfterFrames(60, 1, step);
}

TEST(TimeRamps, ANewRampEndsTheRunningOne) {
    const float step = Clock::FixedDeltaTime();
    // Each call interrupts a ramp after a few frames. One that lived on could pull the scale away
    // from 1 at the end.
    for (int round = 0; round < 2; ++round) {
        BulletTime(0.1f);
        RunTaskFrames(5);
        BulletTimeReset();
        RunTaskFrames(2);
    }
    ExpectSpeedAfterFrames(60, 1, step);
}

TEST(TimeRamps, TheRealTimeRampsGetOutOfAStandstill) {
    const float step = Clock::FixedDeltaTime();
    ScaleDownTime();
    RunTaskFrames(120);
    EXPECT_NEAR(Clock::TimeScale(), 0.5f, 0.01f);
    ExpectSpeedAfterFrames(125, 0, step);
    // The scale is 0 here, so a ramp that counted scaled time would never advance.
    ScaleUpTime();
    ExpectSpeedAfterFrames(22, 1, step);
}

TEST(GeneralUtils, ACallbackIsValidWhileItsOwnerLives) {
    const auto object = SceneObject::Create();
    const Action callback{object, &SceneObject::SetAsLastSibling};
    EXPECT_TRUE(IsCallbackValid(callback));
    object->DestroyNow();
    EXPECT_FALSE(IsCallbackValid(callback));
    // A free function has no owner, so it counts as not valid.
    EXPECT_FALSE(IsCallbackValid(Action(&ExitApplication)));
}

TEST(DelayCaller, RunsDueCallsLatestFirstWhileTheyChangeTheSet) {
    std::string ran;
    DelayCaller::AddCall(1, [&] { ran += 'a'; });
    const auto removed = DelayCaller::AddCall(1, [&] { ran += 'b'; });
    DelayCaller::AddCall(1, [&] {
        ran += 'c';
        DelayCaller::RemoveCall(removed);
        DelayCaller::AddCall(0, [&] { ran += 'd'; });
    });
    DelayCaller::UpdateAll(0.5f);
    EXPECT_EQ(ran, "");
    DelayCaller::UpdateAll(0.5f);
    // The second update makes all three due. The latest, c, runs first, removes b and adds d; then
    // a runs. The new d waits for a later pass although its delay is 0.
    EXPECT_EQ(ran, "ca");

    // The count starts at 1 because d still holds a slot. Once the pool is full, AddCall returns 0
    // instead of an id.
    for (size_t pending = 1; pending < DelayCaller::PoolCount; ++pending) ASSERT_GT(DelayCaller::AddCall(9, {}), 0);
    EXPECT_EQ(DelayCaller::AddCall(9, {}), 0);
}

TEST(ColorBlend, StepsToTheTargetAndFailsWithItsMaterial) {
    auto material = MakeRef<Material>();
    int completions = 0;
    const auto blend = [&] {
        return MaterialExtensions::ColorBlend(material, Color::Black, Color::White, 1, 0.3f, "_Color",
                                              [&] { ++completions; });
    };
    blend();
    // Red rises by 0.3 a step, and the last step is cut at the target: 0.9 + 0.3 stops at 1.
    for (const float red : {0.3f, 0.6f, 0.9f, 1.0f}) {
        RunTaskFrames(20);
        EXPECT_NEAR(material->GetColor("_Color").r, red, 1e-5f);
    }

    const Task<> orphaned = blend();
    // This drops the test's reference in mid-blend. The blend has to fail without running its
    // callback, so the count stays at 1 from the first blend.
    material = nullptr;
    RunTaskFrames(80);
    EXPECT_ANY_THROW(orphaned.Result());
    EXPECT_EQ(completions, 1);
}

TEST(SceneUtils, MeasuresAgainstTheDesignScreen) {
    EXPECT_FLOAT_EQ(SceneUtils::GetAspectRatioRatio({2436, 1125}), 1);
    // The result is the design ratio over the given one: 2436/1125 = 2.165, 1280/720 = 1.778,
    // quotient 1.218.
    EXPECT_NEAR(SceneUtils::GetAspectRatioRatio({1280, 720}), 1.218f, 1e-3f);

    const auto placed = Template::Parse(R"(<Object position="100 50 0" scale="2 3 1"/>)");
    // Size times scale is 20 by 30, centred on (100, 50), so the corner is 100 - 10 = 90 and 50 -
    // 15 = 35.
    EXPECT_EQ(SceneUtils::RectTransformToScreenSpace(*placed->Root(), {10, 10}), (Rect{90, 35, 20, 30}));
}

TEST(SceneComponents, HoldHeightAndRotationUnderAMovingParent) {
    const auto car = Instantiate(Template::Parse(R"(<Object>
        <Object class="ObjectForceToFixHeight ObjectForceToFixRotation" y="0.5" fixedRotation="0 90 0"/></Object>)"));
    car->SetPositionAndRotation({1, 7, 3}, Euler(20, 0, 30));
    Loop::Step();
    // Only the height is held; x and z still follow the parent.
    EXPECT_LT(glm::distance(car->Child(0)->Position(), Vec3(1, 0.5f, 3)), 1e-4f);
    EXPECT_LT(glm::distance(car->Child(0)->Forward(), Axis::Right), 1e-4f);
}

TEST(SceneComponents, VisibilityIsDrawnAnewOnEachActivation) {
    const auto tree =
        Instantiate(Template::Parse(R"(<Object class="MeshRenderer ObjectRandomVisible" chance="0.25"/>)"));
    int shown = 0;
    for (int i = 0; i < 1000; ++i) {
        tree->SetActive(false);
        tree->SetActive(true);
        shown += tree->GetComponent<MeshRenderer>()->IsRunning();
    }
    // One activation in four should show it. The standard deviation is about 14, so a margin of
    // 100 practically rules out a failure by chance.
    EXPECT_NEAR(shown, 250, 100);
}

TEST(SceneComponents, CopiesOfAnAnimationRunOutOfStep) {
    const auto flag = Template::Parse(R"(<Object class="SetAnimationToRandomTime"><Animator autoplay="true">
        <clips><Clip name="Wave" loop="true"><tracks><Track position="0: 0; 4: 4"/></tracks></Clip></clips>
        </Animator></Object>)");
    for (int i = 0; i < 20; ++i) Instantiate(flag);
    Loop::Step();
    Loop::Step();
    std::set<float> phases;
    for (const auto& copy : Scenes::TopObjects()) phases.insert(copy->LocalPosition().x);
    // Position follows play time, so copies in step would share one x and the set would hold a
    // single value.
    EXPECT_GT(phases.size(), 10u);
}

TEST(OSUtils, FindsApplicationsByTheirDesktopEntry) {
    const test::TempDir folder;
    // The first directory holds no entry, so the lookup must go on to the second.
    setenv("XDG_DATA_DIRS", ("/nowhere:" + folder.Path().string()).c_str(), 1);
    Files::Write(folder / "applications/example.social.desktop", "");
    EXPECT_TRUE(OSUtils::IsAppInstalled("example.social"));
    EXPECT_FALSE(OSUtils::IsAppInstalled("example"));
}

}  // namespace
}  // namespace vx
