/*
 * Checks how the player's car drives, from gear tables and input devices up to whole races with
 * traffic. The first tests call one class with plain numbers. The others start on a road emptied
 * of traffic, place single cars by hand, and press controls step by step until a condition holds,
 * then compare speeds, headings, times and crash counts. Speeds of the player are in km/h and
 * those of traffic in metres a second, joined by the game's own factor of 0.35.
 */
#include <fmt/format.h>

#include "core/plain/SeededRandom.h"
#include "engine/platform/Input.h"
#include "race/input/ControllerKeyboard.h"
#include "tests/race/RaceFixture.h"

namespace vx::test {
namespace {

TEST(GearTable, BandsJoinUpAndTakeTheStatsTimeTo170) {
    struct Case {
        int Gears;
        float TopSpeed, Acceleration, Ratio;
    };
    for (const Case& c : {Case{6, 250, 100, 1.8f}, {5, 300, 50, 2}, {8, 340, 70, 1.4f}, {7, 150, 60, 1.55f}}) {
        SeededRandom random(c.Gears);
        const auto table = VehicleSpeedData::GetData(c.Gears, c.TopSpeed, c.Acceleration, random).Gears;
        // Two gears fewer than the car has become bands. Six gears and a top speed of 250 give
        // four, with borders near 30, 85, 140, 195 and 250.
        ASSERT_EQ(std::ssize(table), c.Gears - 2);
        EXPECT_EQ(table.front().MinSpeed, 30);
        EXPECT_EQ(table.back().MaxSpeed, c.TopSpeed);
        float timeTo170 = 0;
        for (size_t band = 0; band < table.size(); ++band) {
            // Bands wholly below 170 count in full, those above it not at all, and the one that
            // contains it in part. With a top speed of 150 all of them count in full.
            timeTo170 += table[band].Time * Clamp01(table[band].GetProgress(170));
            if (band == 0) continue;
            EXPECT_EQ(table[band].MinSpeed, table[band - 1].MaxSpeed);
            // The inner borders may stray up to 5 km/h from an even split, while neighbours must
            // still meet exactly.
            EXPECT_NEAR(table[band].MinSpeed, Lerp(30, c.TopSpeed, float(band) / float(table.size())), 5);
            EXPECT_NEAR(table[band].Time / table[band - 1].Time, c.Ratio, 1e-4f);
        }
        // An acceleration of 100 gives 4.2 s and one of 50 gives 8.4 s, whatever the number of
        // gears.
        EXPECT_NEAR(timeTo170, 420 / c.Acceleration, 1e-3f);
    }
}

TEST(GearTable, RefusesNumbersThatGiveNoBands) {
    SeededRandom random(1);
    // Two gears leave no band at all, a top speed of 35 leaves 5 km/h for four bands, and an
    // acceleration of 0 would need endless time.
    EXPECT_THROW(VehicleSpeedData::GetData(2, 250, 50, random), std::invalid_argument);
    EXPECT_THROW(VehicleSpeedData::GetData(6, 35, 50, random), std::invalid_argument);
    EXPECT_THROW(VehicleSpeedData::GetData(6, 250, 0, random), std::invalid_argument);
}

TEST(TouchInput, EachPressIsReadOnceAndTiltHasADeadZone) {
    ControllerTouch input(false, 0);
    input.SetBrake();
    input.SetSide(-1);
    input.ChangeNitro();
    // The second call takes the first one back, so no nitro is reported.
    input.ChangeNitro();
    EXPECT_EQ(std::tuple(input.Brake(), input.Side(), input.Nitro()), std::tuple(true, -1.0f, false));
    // Reading uses a press up, so the same questions now give the resting values.
    EXPECT_EQ(std::tuple(input.Brake(), input.Side()), std::tuple(false, 0.0f));

    // The first tilt lies in the dead zone. The third row's tilt times sensitivity is about eleven
    // times the second's, yet its side grows only from 0.21 to 0.7, so strong tilts are held back.
    for (auto [tilt, sensitivity, side] :
         {std::tuple{0.006f, 1.0f, 0.0f}, {-0.057f, 0.5f, -0.21f}, {0.107f, 3.0f, 0.7f}})
        EXPECT_NEAR(ControllerTouch::SideForTilt(tilt, sensitivity), side, 1e-5f);
}

TEST(KeyboardInput, ArrowsAreHeldAndTheSpaceBarCountsOnce) {
    ControllerKeyboard keys;
    for (Key key : {Key::Left, Key::Right, Key::Up, Key::Space}) Input::PushKey(key, true);
    Loop::Step();
    // With both arrows down, left wins. Right stays held throughout and takes over below as soon
    // as left is released, without a new press.
    EXPECT_EQ(std::tuple(keys.Side(), keys.Gas(), keys.Brake(), keys.Nitro()), std::tuple(-1.0f, true, false, true));
    Input::PushKey(Key::Left, false);
    Loop::Step();
    // The space bar is still down here, but no longer counts as a new press.
    EXPECT_EQ(std::tuple(keys.Side(), keys.Nitro()), std::tuple(1.0f, false));
}

TEST(Steering, TurnsHalfAsFastAt250AndSkidsWhenHeldUnderThrottle) {
    const auto held = [](float speed, int steps, bool isSlippery = false) {
        PlayerSteering steering(50, isSlippery);
        for (; steps > 0; --steps) steering.Update({.Input = 1, .Speed = speed, .IsAccelerating = true}, 0.01f);
        return steering;
    };
    // Twenty steps of 0.01 s are 0.2 s, so the heading is 2.1 × 0.2 × 20 = 8.4. At 250 km/h it is
    // 4.2.
    EXPECT_NEAR(held(50, 20).Heading(), 2.1f * 0.2f * 20, 1e-3f);
    EXPECT_NEAR(held(250, 20).Heading(), held(50, 20).Heading() / 2, 1e-3f);
    // The skid sets in between 0.43 s and 0.44 s of holding one side under throttle.
    EXPECT_FALSE(held(250, 43).IsSkidding());
    EXPECT_TRUE(held(250, 44).IsSkidding());

    PlayerSteering onSnow = held(100, 44, true);
    EXPECT_FALSE(onSnow.IsSkidding());
    // On a slippery road the same hold gives no skid. Throwing the wheel to the other side with
    // the throttle released starts a drift.
    onSnow.Update({.Input = -1, .Speed = 100}, 0.01f);
    EXPECT_TRUE(onSnow.IsInDrift());
}

class Driving : public RaceTest {
protected:
    Driving() { StartOnEmptyRoad(); }

    /// The distance between the centres at which a traffic car leaves that much room beside the player's.
    float Beside(const TrafficCarData& other, float gap) const {
        return (other.CarModel->Box().Size.x + Car().VCollider->Box().Size.x) / 2 + gap;
    }
    void PassWithGap(float gap) {
        TrafficCarData& other = AddTraffic(40, 0, 15);
        // A car placed by hand has no model until the race has stepped, and the next line needs
        // the model's box to work out the distance.
        race->Step();
        other.CarModel->Move(0, Beside(other, gap), 0);
        HoldUntil(Gas, [&] { return Car().DistanceTaken > other.Distance + 10; });
    }
};

TEST_F(Driving, FirstThrottleSkipsTheLowestGearAndBrakingEndsAt30) {
    Player().GetController().SetGas();
    race->Step(0);
    EXPECT_EQ(Player().ActualGear, 1) << "and a step of no length does no harm";
    // A quarter of the way from 30 to the top speed is where the second of four even bands begins,
    // give or take the 5 km/h by which borders may stray.
    EXPECT_THAT(Player().Speed, testing::FloatNear(Lerp(30, Player().TopSpeed(), 0.25f), 5));

    ReachSpeed(Player().TopSpeed());
    const float before = Car().DistanceTaken;
    Hold(Gas, 1);
    // At 200 km/h, for example, the car covers 200 × 0.35 = 70 m in this second.
    EXPECT_NEAR(Car().DistanceTaken - before, Player().TopSpeed() * 0.35f, 0.05f);

    Hold({.Brake = true}, 8);
    EXPECT_EQ(Player().Speed, 30);
    EXPECT_EQ(Player().ActualGear, 0);
}

TEST_F(Driving, RoadsEdgeHoldsTheCarUntilItSteersAway) {
    Hold({.Side = -1, .Gas = true}, 3);
    EXPECT_FLOAT_EQ(Player().GetPosition().x, -6.31f);
    // The edge also turns the car straight, although the side is still held against it. That is
    // why half a second is enough to get away below.
    EXPECT_NEAR(Player().GetSteering().Heading(), 0, 0.1f);
    Hold({.Side = 1, .Gas = true}, 0.5f);
    EXPECT_GT(Player().GetPosition().x, -6);
}

TEST_F(Driving, NitroNeedsATankAndEndsWithoutAJolt) {
    GameLogicManager::NitroPickup.Clear();
    ReachSpeed(Player().TopSpeed());
    Press({.Gas = true, .Nitro = true});
    EXPECT_EQ(Player().NitroState, 0);

    Player().AddNitro(0.9f);
    // The two add up to 1.2, and the tank stops at its maximum.
    Player().AddNitro(0.3f);
    EXPECT_EQ(Player().NitroDuration, Player().NitroMaxDuration);
    Press({.Nitro = true});
    float shown = 0;
    const float burnt = HoldUntil({}, [&] {
        // Keeps the last speed seen while the nitro burnt, to be compared with the first one after
        // it.
        if (Player().NitroState != 0) shown = Player().AbsoluteSpeed();
        return Player().NitroState == 0;
    });
    EXPECT_NEAR(burnt, Player().NitroMaxDuration, 0.04f);
    EXPECT_GT(shown, Player().TopSpeed() * 1.09f);
    EXPECT_NEAR(Player().AbsoluteSpeed(), shown, 0.1f);
    Hold(Gas, 0.5f);
    // The surplus speed drains under throttle at 30 km/h a second, hence 15 in this half second.
    EXPECT_NEAR(Player().Speed, shown - 15, 0.2f);

    Player().AddNitro(1);
    Press({.Nitro = true});
    Press({.Brake = true});
    EXPECT_EQ(Player().NitroState, 0);
}

/// A skid keeps the speed that the last nitro left, which the next nitro would add to again.
TEST_F(Driving, NitroMashedInASkidNeverPassesTheTopSpeedWithNitro) {
    ReachSpeed(Player().TopSpeed());
    Player().AddNitro(1);
    const float ceiling = RaceRules::TopSpeedWithNitro(Logic().Data().PlayerVehicleStat);
    float fastest = 0, skidding = 0;
    // Hard from side to side, the thumb off the screen for a moment between, and the nitro pressed 7.5 times a second.
    for (int step = 0; step < 600; ++step) {
        // Each side is held for 24 of 25 steps, long enough to skid again and again over the 10 s.
        // The first step of each group is neutral.
        const int side = step % 25 == 0 ? 0 : (step / 25) % 2 == 0 ? -1 : 1;
        Press({.Side = side, .Gas = true, .Nitro = step % 8 == 0});
        fastest = std::max(fastest, Player().AbsoluteSpeed());
        if (Player().GetSteering().IsSkidding()) skidding += StandaloneRace::StepTime;
    }
    fmt::print("Fastest {:.1f} km/h against {:.1f} km/h, {:.1f} s skidding\n", fastest, ceiling, skidding);
    // Without long skids, or without ever passing the plain top speed, the ceiling would hold
    // without proving anything.
    EXPECT_GT(skidding, 5);
    EXPECT_LE(fastest, ceiling);
    EXPECT_GT(fastest, Player().TopSpeed());
}

TEST_F(Driving, CrashThrowsTheBodyThenRevivesTheCarWhereItWas) {
    ReachSpeed(180);
    float announced = 0;
    GameLogicManager::PlayerCrashed.Add({race, [&](float seconds) { announced = seconds; }});
    AddTraffic(30, 0.3f, 18);
    HoldUntil(Gas, [&] { return Player().IsCrash; });
    const Vec3 scene = Player().GetPosition();
    // A respawn stat of 0 gives 5 s and one of 100 gives 2.5 s, so the 2.1 s held below still lie
    // within the crash.
    EXPECT_FLOAT_EQ(announced, 5 - 2.5f * Logic().Data().PlayerVehicleStat.RespawnSpeed / 100);

    Hold(Gas, 2.1f);
    EXPECT_LT(Car().Model->Position().x, -6) << "away from the obstacle";
    EXPECT_GT(Car().Model->Position().z, scene.z + 45);
    EXPECT_NEAR(2.1f + HoldUntil(Gas, [&] { return !Player().IsCrash; }), announced, 0.02f);
    EXPECT_LT(glm::distance(Car().Model->Position(), scene), 1e-3f);
    EXPECT_EQ(Player().Speed, 120);

    AddTraffic(20, 0, 0);
    // At 120 km/h, which is 42 m a second, the standing car 20 m ahead is reached in about half a
    // second, well inside the 3 s of protection.
    EXPECT_NEAR(HoldUntil(Gas, [&] { return !Car().Revive; }), 3, 0.05f);
    EXPECT_EQ(race->Counts().Crashes, 1) << "it went through the second car";
}

TEST_F(Driving, ProtectionLastsWhileTheCarIsInsideTraffic) {
    Player().Revive();
    Hold({.Brake = true}, 2.9f);
    // Matches the pace of a car at 30 km/h, so the two stay inside each other. The protection
    // would run out after 3 s, but must still hold after 4.9 s.
    AddTraffic(0, 0, 30 * 0.35f);
    Hold({}, 2);
    EXPECT_TRUE(Car().Revive);
}

TEST_F(Driving, RunningIntoACarOfNearlyTheSameSpeedOnlySlowsDown) {
    ReachSpeed(Player().TopSpeed());
    // The gap closes at 5 m a second, about 14 km/h, too little for a real crash.
    AddTraffic(10, 0, Car().ActualSpeed - 5);
    HoldUntil(Gas, [&] { return Player().IsSlowDownCrash; });
    EXPECT_FALSE(Player().IsCrash);
    EXPECT_FLOAT_EQ(Player().Speed, Player().TopSpeed() - 15);
    EXPECT_NEAR(HoldUntil({.Side = 1}, [&] { return !Player().IsSlowDownCrash; }), 1, 0.02f);
    // Side was held for the whole second, yet the heading is zero: steering has no effect during
    // the slowdown.
    EXPECT_EQ(Player().GetSteering().Heading(), 0);
}

TEST_F(Driving, SteeringIntoACarAlongsideIsASlam) {
    ReachSpeed(Player().TopSpeed());
    AddTraffic(0, 2.4f, Player().TopSpeed() * 0.35f);
    HoldUntil({.Side = 1, .Gas = true}, [&] { return Player().SideControlRestriction != 0; });
    // The sign is that of the push, to the left and away from the car on the right, and the
    // heading follows it.
    EXPECT_EQ(Player().SideControlRestriction, -1);
    EXPECT_NEAR(Player().Speed, Player().TopSpeed() - 50, 1);
    EXPECT_LT(Player().GetSteering().Heading(), 0);
    HoldUntil(Gas, [&] { return Player().SideControlRestriction == 0; });
    EXPECT_EQ(race->Counts().Crashes, 0);
}

TEST_F(Driving, PassingCloseIsANearMissAndCloserAPerfectOne) {
    ReachSpeed(150);
    std::vector<bool> perfects;
    GameLogicManager::NearMiss.Add({race, [&](Vec3, bool perfect) { perfects.push_back(perfect); }});
    const float reach = (Car().NCollider->Box().Size.x - Car().VCollider->Box().Size.x) / 2;
    // The reach is how far the near miss box stands out beyond the body on one side. A depth of
    // -0.1 passes outside it and reports nothing, 0.5 is a plain near miss and 0.6 a perfect one.
    for (float depth : {-0.1f, 0.5f, 0.6f}) PassWithGap(reach - depth);
    EXPECT_THAT(perfects, testing::ElementsAre(false, true));
    EXPECT_EQ(race->Counts().Crashes, 0);
}

TEST_F(Driving, OutroCoastsToAStopInTwoSeconds) {
    ReachSpeed(200);
    GameLogicManager::VehicleFinish(true, -1, true);
    Player().SetOutroUpdate(true);
    const float z = Player().GetPosition().z, speed = Car().ActualSpeed;
    EXPECT_NEAR(HoldUntil(Gas, [&] { return Car().ActualSpeed == 0; }), 2, 0.04f);
    // Slowing evenly to zero over 2 s covers half the starting speed times two, so the metres
    // travelled equal the metres a second at the start. The throttle held meanwhile changes
    // nothing.
    EXPECT_NEAR(Player().GetPosition().z - z, speed, 1);
}

}  // namespace
}  // namespace vx::test
