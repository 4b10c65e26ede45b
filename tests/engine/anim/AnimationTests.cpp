/*
 * Steps the loop in exact eighths of a second and checks what tweens and clips have done to a
 * scene object in between. The fixture holds that object: tween tests change it directly, while
 * clip tests replace it with one from a template that has an Animator and a child named Arm. The
 * loop is shut down before the fixture lets go of the object, because members outlive the
 * destructor's body.
 */
#include "base/Clock.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

struct Animation : testing::Test {
    ~Animation() override { Loop::Shutdown(); }

    static void Pass(float seconds) {
        // 0.125 is exact in binary, so the steps add up to the tested times without drift.
        for (int step = 0; step < RoundToInt(seconds * 8); ++step) Loop::Step(0.125f);
    }
    Ref<Animator> Animate(const std::string& clips) {
        object = Instantiate(
            Template::Parse("<Object><Object name='Arm'/><Animator><clips>" + clips + "</clips></Animator></Object>"));
        return object->GetComponent<Animator>();
    }

    Ref<SceneObject> object = SceneObject::Create();
};

TEST_F(Animation, ATweenWaitsOutItsDelayEasesAndEndsOnItsTarget) {
    // The tween must run even with time scaled to zero. After the delay x is still 0, halfway
    // through InQuad it is 8 * 0.25 = 2, and at the end 8.
    Clock::SetTimeScale(0);
    const Task<> done = Tween::MoveLocal(object, {8, 0, 0}, 1).With(Ease::InQuad).After(0.5f).Finished();
    for (const float x : {0, 2, 8}) {
        EXPECT_FALSE(done.IsCompleted());
        Pass(0.5f);
        EXPECT_FLOAT_EQ(object->LocalPosition().x, x);
    }
    EXPECT_TRUE(done.IsCompleted());
}

TEST_F(Animation, ATweenReplacesOnlyTheOneOnItsProperty) {
    const Tween grow = Tween::Scale(object, 9, 4), move = Tween::MoveBy(object, {4, 0, 0}, 2);
    Pass(0.5f);
    Tween::Scale(object, 2, 0.5f);
    // Only 1.5 s have passed by the end of this, less than either first tween lasts, so grow can
    // only have stopped by being replaced.
    Pass(1);
    EXPECT_FALSE(grow.IsActive());
    EXPECT_TRUE(move.IsActive());
    EXPECT_FLOAT_EQ(object->LocalScale().x, 2);
}

TEST_F(Animation, ATweenEndsWithItsObjectAndFreesItsWaiter) {
    int calls = 0;
    const Task<> done = Tween::Value(object, 0, 1, 9, [&](float) { ++calls; }).Finished();
    Pass(0.25f);
    object->DestroyNow();
    object = nullptr;
    Pass(1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(done.IsCompleted());
}

TEST_F(Animation, PunchesThatCutEachOtherShortLeaveNothingBehind) {
    Tween::PunchScale(object, Vec3(0.2f), 0.5f, 2, 0.2f);
    Pass(0.125f);
    EXPECT_NEAR(object->LocalScale().x, 1.2f, 1e-5);
    // Starts while the scale is at 1.2. Taking that as the resting value would leave the object
    // too large.
    Tween::PunchScale(object, Vec3(0.2f), 0.5f);
    Pass(1);
    EXPECT_NEAR(object->LocalScale().x, 1, 1e-5);
}

TEST_F(Animation, AClipDrivesItsNodesAndEnds) {
    const auto animator = Animate(
        "<Clip name='Wave'><tracks><Track node='Arm' scale='0: 2; 1: 6 InQuad' active='0: true; 1: false'/>"
        "<Track offset='0: 0; 0.5: 4 0 0'/></tracks></Clip>");
    object->SetLocalPosition({10, 0, 0});
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_EQ(animator->FindClip("Wave")->Length(), 1);

    const Task<> done = animator->PlayToEnd();
    EXPECT_EQ(object->Child(0)->LocalScale().x, 2);
    Pass(0.5f);
    EXPECT_EQ(object->Child(0)->LocalScale().x, 3);
    Pass(0.5f);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_FALSE(object->Child(0)->IsActive());
    EXPECT_EQ(object->LocalPosition().x, 14);
    // The offset is applied to the position of 10 again, not to the 14 where the last run ended.
    animator->Play();
    EXPECT_EQ(object->LocalPosition().x, 10);
}

TEST_F(Animation, ALoopRaisesEachEventOnceARoundUntilAListenerStopsIt) {
    const auto animator = Animate(
        "<Clip name='Beat' loop='true' length='0.3'><events><Event name='a'/><Event time='0.29' "
        "name='b'/></events></Clip>");
    std::string heard;
    animator->OnEvent.Add([&](const ClipEvent& event) {
        heard += event.name;
        if (heard.size() == 6) animator->Stop();
    });
    animator->Play();
    // Steps do not line up with rounds of 0.3: the one from 0.25 to 0.375 crosses b, the end of
    // the round and the next a, which must be heard in that order.
    Pass(3);
    EXPECT_EQ(heard, "ababab");
}

TEST_F(Animation, AFaultyClipIsRefused) {
    for (const char* track : {"node='Leg'", "scale='1: 1; 0: 2'", "alpha='0: 1 Wobble'", "position='0 1 2'"})
        EXPECT_THROW(Animate(fmt::format("<Clip><tracks><Track {}/></tracks></Clip>", track)), FileError) << track;
}

}  // namespace
}  // namespace vx
