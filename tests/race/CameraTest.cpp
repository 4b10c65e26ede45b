/*
 * Checks what the camera shows before, during and after a race, together with its shakes, its
 * picture effects and the studio that photographs cars. The shake and grading tests drive one
 * object by hand with chosen time steps. The race tests build a whole race through the fixture,
 * steer the camera through its manager or through game events, and then measure the eye against
 * the player's position or project a car into the viewport. Since a race makes its own camera,
 * tests that loop over several races fetch the camera anew for each one.
 */
#include "base/CosmeticRandom.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "player/UserManager.h"
#include "race/camera/CameraManager.h"
#include "race/camera/CameraModeIntro.h"
#include "race/camera/CameraSetup.h"
#include "race/camera/CameraShakeSystem.h"
#include "race/camera/ParabolicReflection.h"
#include "race/camera/Posteffect.h"
#include "race/road/RoadManager.h"
#include "race/studio/Screenshooter.h"
#include "race/visual/VehicleModel.h"
#include "tests/race/RaceFixture.h"

namespace vx::test {
namespace {

TEST(CameraShake, FadesOutFreezesWhenDisabledAndNeedsSpeedIfBasedOnIt) {
    CameraShakeSystem system;
    const auto shake = system.AddShake({.frequency = 1.3f, .amplitudeX = 2, .amplitudeY = 2, .duration = 1.5f});
    const auto permanent = system.AddShake({10, 5, 5, CameraShakeSystem::Shake::Forever, true});
    // Three steps of 0.25 s reach the middle of the 1.5 s shake. The speed passed is 0, so the
    // permanent shake, which depends on speed, must add nothing and the total has to equal the
    // first shake alone.
    for (int step = 0; step < 3; ++step) system.Update(0, 0.25f);
    const Vec3 offset = system.currentOffset;
    EXPECT_EQ(offset, system.Find(shake)->currentOffset);
    // Two amplitudes of 2 reached in full would make a vector of about 2.83. The bound is a
    // quarter of that, so the shake must have faded well by half its time.
    EXPECT_THAT(glm::length(offset), testing::AllOf(testing::Gt(0), testing::Lt(0.71f)));

    system.Find(shake)->isEnabled = false;
    // These 5 s would outlast the shake if a disabled one still aged. The offset must stay as it
    // was, neither advancing nor dropping to zero.
    system.Update(0, 5);
    EXPECT_EQ(system.currentOffset, offset);
    system.Find(shake)->isEnabled = true;
    // Brings the enabled time to exactly 0.75 + 0.75 = 1.5 s, where the offset is zero. The entry
    // itself is only looked for after one further update.
    system.Update(0, 0.75f);
    EXPECT_EQ(system.currentOffset, Vec3());
    system.Update(0, 0.5f);
    EXPECT_EQ(system.Find(shake), nullptr) << "it has left the list";
    EXPECT_NE(system.Find(permanent), nullptr);
}

TEST(Posteffect, NewBlendOfTheGradingEndsTheRunningOne) {
    const auto effect = SceneObject::Create()->AddComponent<Posteffect>();
    Loop::Step();
    effect->LerpContrast({.Saturation = 0}, 3);
    for (int frame = 0; frame < 9; ++frame) Loop::Step();
    // The blend runs from saturation 1 to 0, so 0.5 shows that it is halfway and still running
    // when the next one is asked for.
    EXPECT_NEAR(effect->GetContrastParameters().Saturation, 0.5f, 0.01f);
    effect->LerpContrast(effect->GetDefaultContrastParametersCopy(), Posteffect::AtOnce);
    // If the first blend were still alive, this step would pull the saturation below 1 again,
    // which is why the comparison after it is exact.
    Loop::Step();
    EXPECT_EQ(effect->GetContrastParameters().Saturation, 1);
}

class RaceCamera : public RaceTest {
protected:
    static CameraManager& Cameras() { return Module<CameraManager>(); }
    static SceneObject& Eye() { return *Cameras().GetCamera()->Owner(); }
    // Measured from the player's logical position and not from the drawn model, which matters in a
    // crash, when the two part.
    Vec3 Offset() const { return Eye().Position() - Player().GetPosition(); }
    static bool Sees(const VehicleLogic& car) {
        const Vec3 spot = Cameras().GetCamera()->WorldToViewportPoint(car.Model->Position() + Axis::Up * 0.5f);
        // The depth test is needed because a point behind the eye can also project into the unit
        // rectangle.
        return spot.z > 0 && Rect{0, 0, 1, 1}.Contains(Vec2(spot));
    }
};

TEST_F(RaceCamera, ButtonStepsThroughThePresetsOnePressAtATime) {
    StartOnEmptyRoad();
    ReachSpeed(Player().TopSpeed());
    // The race starts in mode 0, so three presses give 1, 2 and 0 again, which covers the wrap
    // round. Each preset gets three seconds under throttle to settle before it is measured.
    for (auto [mode, behind, height, fieldOfView] :
         {std::tuple{1, 6.4f, 3.6f, 55.0f}, {2, 0.35f, 1.5f, 65.0f}, {0, 5.3f, 2.5f, 65.0f}}) {
        GameLogicManager::CameraModeChange.Raise();
        Hold(Gas, 3);
        EXPECT_EQ(Logic().Data().CameraMode, mode);
        EXPECT_NEAR(Offset().z, -behind, 0.01f);
        EXPECT_NEAR(Offset().y, height, 0.55f) << "give or take the shakes";
        EXPECT_NEAR(Cameras().GetCamera()->FieldOfView, fieldOfView, 0.1f);
    }
}

TEST_F(RaceCamera, IntroPresentsEachRacerAndLateDirectionIsIgnored) {
    setup.Opponents = MakeBots(1, 1);
    race = StandaloneRace::Create(setup);
    for (int take = 0; take < 20; ++take) {
        // Even takes show the opponent and odd ones the player, so every take has to move the view
        // to the other car within a single step.
        VehicleLogic& shown = take % 2 == 0 ? Opponent(0) : Car();
        Cameras().ShowVehicle(shown.Owner());
        Cameras().SetCustomMode(7);
        race->Step();
        EXPECT_TRUE(Sees(shown));
        EXPECT_LT(std::abs(Eye().Position().x), 8.5f) << "inside the guard rails";
    }
    // Only the cameras are told that the race is on. The game logic gets there by itself in the
    // wait below, and the chase mode must survive that as well.
    Cameras().OnGameStateChanged(GameState::Ingame);
    const ICameraMode* chase = &Cameras().ActiveCameraMode();
    HoldUntil({}, [&] { return Logic().State() == GameState::Ingame; });
    Cameras().ShowVehicle(Opponent(0).Owner());
    Cameras().SetCustomMode(CameraModeIntro::ForwardView);
    Hold({}, 1);
    // Compares addresses, so even a new mode of the same kind would fail: the late calls must
    // leave the very same object active.
    EXPECT_EQ(&Cameras().ActiveCameraMode(), chase);
    EXPECT_NEAR(Offset().x, 0, 0.3f);
}

TEST_F(RaceCamera, IntroShotsFollowOneAnother) {
    setup.IntroType = IntroType::worldView;
    race = StandaloneRace::Create(setup);
    // One single step of 4 s, then another of 1 s. The eye is compared exactly after each, and the
    // change from the first shot to the second falls between them.
    race->Step(4);
    EXPECT_EQ(Eye().Position(), Vec3(-45, 10, 438));
    race->Step(1);
    EXPECT_EQ(Eye().Position(), Vec3(-13, 1, 985));
}

TEST_F(RaceCamera, CrashIsFollowedAndTheOutroSetsTheCarRight) {
    StartOnEmptyRoad();
    ReachSpeed(200);
    GameLogicManager::SetCrash(Car(), {});
    Hold({}, 2);
    EXPECT_TRUE(Sees(Car()));
    // The body is thrown ahead while the offset still counts from the player's position, so a
    // large positive z means that the eye went along with the body.
    EXPECT_GT(Offset().z, 30);

    GameLogicManager::VehicleFinish(true, -1, true);
    // With the 2 s before, the crash has now lasted 8 s, longer than the 5 s that a respawn takes
    // at most, so only the finish can have kept it going.
    Hold({}, 6);
    EXPECT_TRUE(Player().IsCrash) << "crashes freeze at the finish";
    Cameras().ShowOutroCamera();
    Player().SetOutroUpdate(true);
    Hold({}, 2.5f);
    EXPECT_FALSE(Player().IsCrash);
    // A local position of zero puts the model back on its own car after the flight.
    EXPECT_NEAR(glm::length(Car().Model->LocalPosition()), 0, 1e-3f);
    EXPECT_NEAR(Offset().z, 3, 0.02f) << "give or take the bend of the road";
    EXPECT_NEAR(Eye().EulerAngles().z, 15, 0.01f);
    EXPECT_TRUE(Sees(Car()));
}

TEST_F(RaceCamera, OutroKeepsUnderTunnelsAndBridgesThatMayComeAfterTheFinish) {
    // The first arena's road passes through a tunnel 120 m after the first of these finishes.
    for (auto [length, isCovered] : {std::pair{2560, true}, {3500, false}}) {
        setup = {.Arena = ArenaType::Arena1, .TrackLength = length, .Seed = 3, .Lane = 1};
        Start();
        race->Run();
        float highest = 0, aside = 0;
        for (int draw = 1; draw <= 4; ++draw) {
            // A seed for each draw makes the outro shots differ from one another yet repeat from
            // run to run.
            CosmeticRandom::Seed(draw);
            Cameras().ShowOutroCamera();
            race->Step();
            highest = std::max(highest, Offset().y);
            const Vec3 eye = Eye().Position();
            // The road is drawn bent, so the car's lane is looked up at the eye's own distance
            // along the road. Comparing the plain x values would count the bend as sideways
            // distance.
            const Vec3 lane = Module<RoadManager>().DrawnPosition({Car().Owner()->Position().x, 0, eye.z});
            aside = std::max(aside, std::abs(eye.x - lane.x));
        }
        EXPECT_LT(aside, 1.6f) << "beside the car's lane, as the shaders bend it";
        EXPECT_GT(aside, 1.4f);
        // Under cover all four draws must stay at 5 or lower. In the open the highest must pass 6,
        // which proves that the low shots come from the cover and not from the draws.
        if (isCovered)
            EXPECT_LE(highest, 5) << length;
        else
            EXPECT_GT(highest, 6) << length;
    }
}

TEST_F(RaceCamera, LowQualitySeesLessAndHasReflectionsOnlyInTheIntro) {
    UserManager::Instance()->Init();
    for (int quality : {0, 1}) {
        UserManager::Me()->UserSaveData->SetQuality(quality);
        race = StandaloneRace::Create(setup);
        const CameraSetup& camera = *Cameras().GetCameraSetup();
        // Holds for both qualities while the intro runs. Once it is over, only high quality keeps
        // the reflection.
        EXPECT_TRUE(camera.ParabolicReflection->IsRunning());
        while (Logic().State() == GameState::Intro) race->Frame(0.25f);

        const bool isHigh = quality == 1;
        EXPECT_EQ(camera.Camera->FarClip, isHigh ? 1100 : 800);
        EXPECT_EQ(!!camera.Posteffect, isHigh && Posteffect::CanUsePosteffect());
        EXPECT_EQ(camera.ParabolicReflection->IsRunning(), isHigh);
        EXPECT_EQ(!!Scenes::Find("Model_Parabolic"), isHigh);
    }
}

using Studio = RaceTest;

TEST_F(Studio, ShowsTheChosenCarAndSavesItsPicture) {
    const auto studio = Instantiate(Template::Parse(R"(
        <Object class="Screenshooter_Car" vehicle="Car_002">
          <Object name="carParent"/>
          <Object position="0 0.6 -6"><Camera Clear="Color" Background="#FF00FF"/></Object>
        </Object>)"));
    Loop::Step();
    // Changing the type after a step has already built the first car must replace that model, so
    // exactly one may be left.
    studio->GetComponent<Screenshooter_Car>()->vehicle = VehicleType::Car_021;
    Loop::Step();
    EXPECT_EQ(studio->GetComponentsInChildren<VehicleModel>().size(), 1u);

    const TempDir folder;
    Screenshooter::SaveScreenshotToFile(folder / "car.png", 64, 32);
    const Bitmap picture = Bitmap::LoadPng(folder / "car.png");
    // The corner shows the camera's plain background and the centre must not, so something was
    // drawn there. Three bytes are compared, which leaves out the fourth of the pixel.
    EXPECT_EQ(ToHex({picture.At(0, 0), 3}), "ff00ff");
    EXPECT_NE(ToHex({picture.At(32, 16), 3}), "ff00ff");
}

}  // namespace
}  // namespace vx::test
