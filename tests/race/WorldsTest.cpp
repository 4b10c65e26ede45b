/*
 * Checks the content that races are built from: the curves of the arenas, the helicopter's clips,
 * and the worlds with their models, shaders and drawing costs. The tests on memory hold weak
 * references to assets of one race, end it, create another and see which of them are still alive.
 * The drawing tests set a small screen size, run a race and read the counters of Shader and Gpu
 * around a captured picture. These counters are shared, so when they are read or reset is part of
 * the test.
 */
#include "core/content/AssetManager.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/WorldData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/anim/Animator.h"
#include "engine/render/Gpu.h"
#include "engine/render/Rendering.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "player/UserManager.h"
#include "race/AssetLoader.h"
#include "race/road/CurveData.h"
#include "tests/race/RaceFixture.h"

namespace vx::test {
namespace {

using Worlds = RaceTest;

TEST_F(Worlds, EveryCurveCoversItsTrackWithPointsAsFarApartAsTheWindowAssumes) {
    for (const ArenaData* arena : ArenaData::GetDatas()) {
        const auto curve = AssetManager::LoadAsset<CurveData>(arena->CurveData);
        // Evaluate gives nothing beyond the end of a curve. The road is laid 1200 m ahead of the
        // car, so the curve must reach that far past the finish.
        EXPECT_TRUE(curve->Evaluate(static_cast<float>(arena->TrackLenth) + 1200)) << arena->Type;
        EXPECT_NEAR(curve->Length() / static_cast<float>(curve->Count()), 48, 1e-3) << arena->Type;
        for (size_t i = 1; i < curve->Positions.size(); ++i) {
            // The rotation of point i belongs to the stretch that leads to it from point i - 1, so
            // walking 48 m along it from there must arrive within a centimetre of point i.
            const Vec3 step = curve->Rotations[i] * Axis::Forward * 48.f;
            ASSERT_LT(glm::distance(curve->Positions[i - 1] + step, curve->Positions[i]), 0.01) << arena->Type;
        }
    }
    EXPECT_EQ(AssetManager::LoadAsset<CurveData>(ArenaData::GetData(ArenaType::Tutorial)->CurveData)
                  ->Evaluate(1005)
                  ->Rotation,
              Quat())
        << "the tutorial's fixed cameras need a straight road";
}

TEST_F(Worlds, HelicopterShowsDuringEachFlyByOnly) {
    const auto helicopter =
        Instantiate(AssetManager::LoadAsset<SceneObject>(WorldData::GetData(WorldType::City)->Helicopter));
    const auto run = [](int seconds) {
        // Counts on 60 steps to a second.
        for (int frame = 0; frame < seconds * 60; ++frame) Loop::Step();
    };
    for (int clip = 1; clip <= 5; ++clip) {
        // All five clips play on the same helicopter, so each must show the craft again after the
        // clip before has hidden it.
        helicopter->GetComponent<Animator>()->Play(fmt::format("Helicopter_Fly_0{}", clip));
        run(5);
        EXPECT_TRUE(helicopter->Find("Craft")->IsActive()) << clip;
        // Together with the 5 s before, this is 19 s into the clip, by when the craft must be
        // hidden.
        run(14);
        EXPECT_FALSE(helicopter->Find("Craft")->IsActive()) << clip;
    }
}

TEST_F(Worlds, RaceInAnotherWorldLetsGoOfTheLastOne) {
    setup.World = WorldType::Desert;
    race = StandaloneRace::Create(setup);
    // Weak, so that the test itself does not keep the texture alive.
    const WeakRef<Texture> desertLight = Module<AssetLoader>().CarCubeMap;
    // Ends the first race before the next one is created, so a texture that survives is held by
    // something other than that race.
    race = nullptr;
    setup.World = WorldType::City;
    race = StandaloneRace::Create(setup);
    EXPECT_FALSE(desertLight.Lock());
}

TEST_F(Worlds, RaceInTheSameWorldKeepsWhatItLoadsAgainAndLetsGoOfTheRest) {
    race = StandaloneRace::Create(setup);
    const WeakRef<TrafficCar> traffic = Module<AssetLoader>().TrafficCars.front();
    const WeakRef<VehicleLogic> firstCar = Module<AssetLoader>().Vehicles.at(setup.Vehicle);
    race = nullptr;
    // As the showroom does between races.
    const WeakRef<SceneObject> shown =
        AssetManager::LoadAsset<SceneObject>(VehicleData::GetData(VehicleType::Car_003)->Vehicle_UI);
    // Makes sure that the object was alive at this point. Otherwise finding it gone at the end
    // would prove nothing.
    ASSERT_TRUE(shown.Lock());

    setup.Vehicle = VehicleType::Car_002;
    race = StandaloneRace::Create(setup);
    // Had the traffic been dropped and loaded again, Lock would give null here and the two would
    // differ.
    EXPECT_EQ(Module<AssetLoader>().TrafficCars.front(), traffic.Lock()) << "the traffic is loaded once";
    EXPECT_FALSE(firstCar.Lock());
    EXPECT_FALSE(shown.Lock());
}

TEST_F(Worlds, CompilesNoShaderOnceTheRaceHasBegun) {
    // Rain and a wet road have shaders of their own, and low quality lets go of the road's mirror at the start.
    setup.World = WorldType::CityNightRain;
    Screen::SetSize(160, 90);
    Rendering::CaptureScreen();  // The context that a window would have made.
    UserManager::Instance()->Init();
    for (int quality : {0, 1}) {
        UserManager::Me()->UserSaveData->SetQuality(quality);
        race = StandaloneRace::Create(setup);
        ASSERT_TRUE(Environment::Current().Sky);
        // Read after the race is created and before its first frame, so a shader compiled from
        // here on counts as too late.
        const uint64_t warmed = Shader::Compiled();
        // Runs through the whole intro and for at least 600 frames in total, whichever takes
        // longer.
        for (int step = 0; Logic().State() == GameState::Intro || step < 600; ++step) {
            race->Frame();
            // Pictures are really drawn now and then, as a shader may be compiled only when
            // something first uses it.
            if (step % 30 == 0) Rendering::CaptureScreen();
        }
        EXPECT_EQ(Shader::Compiled(), warmed) << "quality " << quality;
    }
}

class EveryWorld : public RaceTest, public testing::WithParamInterface<WorldType> {};

TEST_P(EveryWorld, IsDrawnWithinTheBudget) {
    setup.World = GetParam();
    setup.Opponents = MakeBots(1, 3);
    // The car has to drive itself, because the loop below waits until it has covered the distance.
    setup.Skill = 1;
    Screen::SetSize(160, 90);
    Start();
    // In rising order, since the same race simply drives on from the first place to the second.
    for (float distance : {450.f, 850.f}) {
        while (Car().DistanceTaken < distance) race->Step();
        race->Frame();
        // Reset right before the picture, so the counts cover this one only.
        Gpu::Drawn() = {};
        Rendering::CaptureScreen();
        // The lower limit catches a world that is hardly drawn at all, which would otherwise keep
        // within the budget easily.
        EXPECT_THAT(Gpu::Drawn().Triangles, testing::AllOf(testing::Gt(10'000), testing::Lt(80'000)));
        EXPECT_LT(Gpu::Drawn().Draws, 250);
    }
}

std::vector<WorldType> BakedWorlds() {
    // Taken from the enum, so a new world is tested without being added here.
    std::vector<WorldType> worlds = EnumValues<WorldType>();
    std::erase(worlds, WorldType::TestWorld);
    return worlds;
}

INSTANTIATE_TEST_SUITE_P(Worlds, EveryWorld, testing::ValuesIn(BakedWorlds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace vx::test
