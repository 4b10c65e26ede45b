/*
 * Builds small scenes from markup, runs them frame by frame and checks effect components by their
 * state or by single pixels of a screenshot. The fixture's camera sees from -2 to 2 at z = 0, so a
 * place on the screen is half its world coordinate there.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TextMesh.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Loop.h"
#include "tests/engine/render/Studio.h"

namespace vx {
namespace {

using Effects = test::Studio;

void Play(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) Loop::Step();
}

TEST_F(Effects, ParticlesFollowTheirRateAndOutliveAStop) {
    auto scene = Build(R"(<ParticleSystem Materials='spark' PlayOnEnable='false' Rate='300' Lifetime='0.5' Tint='#0F0'/>
                          <Object><ParticleSystem PlayOnEnable='false' Looping='false' Rate='0' Burst='7' Lifetime='9'/></Object>)");
    auto stream = scene->GetComponent<ParticleSystem>(), burst = scene->Child(0)->GetComponent<ParticleSystem>();
    Play(0.2f);
    EXPECT_EQ(stream->ParticleCount(), 0);
    stream->Play();
    Play(2);
    // Two seconds are four lifetimes, so births and deaths balance at 300 * 0.5 = 150.
    EXPECT_NEAR(stream->ParticleCount(), 150, 1);
    // Only the parent system was told to play, so these seven show that Play reaches the systems
    // of child objects.
    EXPECT_EQ(burst->ParticleCount(), 7);
    EXPECT_FALSE(burst->IsEmitting());
    stream->Stop();
    Play(0.25f);
    EXPECT_EQ(Seen(), "00FF00");
    Play(0.3f);
    EXPECT_EQ(Seen(), "000000");
}

TEST_F(Effects, OnlyWorldSpaceParticlesStayBehind) {
    auto scene = Build(R"(<ParticleSystem WorldSpace='true' Prewarm='true' StartSpeed='0' Lifetime='5'/>
                          <ParticleSystem StartSpeed='0' Burst='1' Rate='0' Gravity='2' Lifetime='5' Duration='9'/>)");
    Play(1);
    scene->SetPosition({30, 0, 0});
    auto systems = scene->GetComponentsInChildren<ParticleSystem>();
    EXPECT_NEAR(systems[0]->ParticleCount(), 50, 1);
    EXPECT_NEAR(systems[0]->WorldBounds().Center().x, 0, 0.01);
    // After one second under gravity 2 the particle has fallen 2 * 1 * 1 / 2 = 1, and x = 30 shows
    // that it moved with its object.
    EXPECT_LT(glm::distance(systems[1]->WorldBounds().Center(), Vec3(30, -1, 0)), 0.05f);
}

TEST_F(Effects, ATrailHasAGapWhereItDidNotEmitAndThenFades) {
    auto trail =
        Build("<TrailRenderer Materials='spark' MinSegmentLength='0.3' Lifetime='3'/>")->GetComponent<TrailRenderer>();
    for (float y = -2; y < 2; y += 0.05f) {
        trail->Owner()->SetPosition({0, y, 0});
        trail->Emitting = std::abs(y) > 0.5f;
        Loop::Step();
    }
    // The samples lie at y = -1.2, 0 and 1.2 in the world, and the trail did not emit within 0.5
    // of the middle.
    EXPECT_EQ(Seen(0, -0.6f) + Seen(0, 0) + Seen(0, 0.6f),
              "FFFFFF"
              "000000"
              "FFFFFF");
    trail->Emitting = false;
    Play(3.1f);
    EXPECT_TRUE(trail->WorldBounds().IsEmpty());
}

TEST_F(Effects, AFlareShowsThroughTheWallThatItSitsOn) {
    Build(R"(<Model shape='Cube' material='red' position='0 0 0.4'/>
             <Object><LensFlare Materials='spark' Size='0.4' Color='#00F'/></Object>)");
    EXPECT_EQ(Seen() + Seen(0.2f),
              "0000FF"
              "FF0000");
}

TEST_F(Effects, TextReadsUprightFromItsFront) {
    Provide({{"sans.ttf", Files::ReadText("/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf")}});
    auto text = Build("<TextMesh Font='sans' Materials='spark' Size='4'/>")->GetComponent<TextMesh>();
    text->Text = "L";
    // The stem, the foot and the empty upper right: a mirrored or upturned L would fail one of
    // them.
    EXPECT_EQ(Seen(-0.25f, 0.5f) + Seen(0.3f, -0.6f) + Seen(0.3f, 0.5f),
              "FFFFFF"
              "FFFFFF"
              "000000");
}

}  // namespace
}  // namespace vx
