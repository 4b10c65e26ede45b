/*
 * Builds cars from the race content and checks what a player would see and hear of them: geometry,
 * materials, particles and sounds. A test gets its cars from Racer, changes their state through
 * VehicleModel, and then looks up single parts by object name with Part or MaterialOf. Changes
 * that follow position or time show only after Run has stepped the loop, while others are checked
 * right after the call. The fixture loads the content before each test and shuts the loop down
 * after it.
 */
#include "race/visual/VehicleModel.h"

#include "core/content/AssetManager.h"
#include "data/vehicles/VehicleData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Loop.h"
#include "player/UserManager.h"
#include "race/autopilot/StandaloneRace.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

class VisualCar : public testing::Test {
protected:
    void SetUp() override { LoadRaceContent(); }
    void TearDown() override { Loop::Shutdown(); }

    // Instantiates a new car on every call, so two racers of one type are separate objects. Init
    // comes before SetCarItems, which dresses the car from fresh save data of the same type.
    static Ref<VehicleModel> Racer(VehicleType type = VehicleType::Car_011, std::vector<Ref<Texture>> lightmaps = {}) {
        const VehicleData* data = VehicleData::GetData(type);
        const Ref<VehicleModel> car = Instantiate(AssetManager::LoadAsset<VehicleModel>(data->Vehicle_Ingame));
        car->Init(data, false, std::move(lightmaps));
        car->SetCarItems(VehicleSaveData(0, type));
        return car;
    }

    // The name must exist below the car's owner, because the object found is used at once.
    template <class T>
    static Ref<T> Part(const Ref<VehicleModel>& car, std::string_view name) {
        return car->Owner()->FindDescendant(name)->GetComponent<T>();
    }
    static Material& MaterialOf(const Ref<VehicleModel>& car, std::string_view name) {
        return *Part<Renderer>(car, name)->MaterialOf(0);
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) Loop::Step();
    }
};

TEST_F(VisualCar, EveryRacerStandsOnItsWheelsInsideItsBoxes) {
    for (const VehicleData* data : VehicleData::GetDatas()) {
        SCOPED_TRACE(ToString(data->Type));
        const Ref<VehicleModel> car = Racer(data->Type);
        const auto axles = car->GetActualWheels();
        // Two objects stand for the four wheels, one for each axle, and the front one comes first:
        // its z is above 1, the rear one's below -1.
        ASSERT_EQ(axles.size(), 2u);
        EXPECT_GT(axles[0]->Position().z, 1);
        EXPECT_LT(axles[1]->Position().z, -1);
        const Bounds hit = Part<BoxCollider>(car, "VCollider")->WorldBounds();
        for (const Ref<SceneObject>& axle : axles) {
            const Bounds wheels = axle->GetComponent<MeshRenderer>()->WorldBounds();
            EXPECT_NEAR(wheels.Min.y, 0, 0.015f);
            // An axle turns about its own position, so the middle of its mesh has to lie there
            // within 0.01.
            EXPECT_LT(distance(wheels.Center(), axle->Position()), 0.01f) << "it would wobble as it spins";
            EXPECT_NEAR(wheels.Max.x, hit.Max.x, 0.15f);
        }
        // The second box must reach more than 0.55 further out to the side than the first.
        EXPECT_GT(Part<BoxCollider>(car, "NCollider")->WorldBounds().Max.x, hit.Max.x + 0.55f);
        // Removes this car before the next type is built, so that they do not pile up in one
        // scene.
        car->Owner()->DestroyNow();
    }
}

TEST_F(VisualCar, PaintAndVinylBelongToOneCar) {
    const Ref<VehicleModel> car = Racer(VehicleType::Car_013);
    const Ref<VehicleModel> twin = Racer(VehicleType::Car_013);
    // Only the first car is changed. If the two shared a material, the twin would lose its saved
    // colour and its vinyl as well.
    car->SetCarColor({0.1f, 0.2f, 0.3f, 1});
    car->SetCarVinyl(nullptr);

    EXPECT_LT(distance(MaterialOf(car, "Body").GetVector("_CandyColor"), Vec4(0.5f, 0.6f, 0.8f, 3)), 1e-6f);
    EXPECT_FALSE(MaterialOf(car, "Body").GetTexture("_Vinyl"));
    EXPECT_EQ(MaterialOf(twin, "Body").GetColor("_Color"), Color(VehicleSaveData(0, VehicleType::Car_013).GetColor()));
    EXPECT_TRUE(MaterialOf(twin, "Body").GetTexture("_Vinyl"));
}

TEST_F(VisualCar, AWheelThatIsNotThereKeepsTheMountedOnes) {
    const test::LogCapture log;
    const Ref<VehicleModel> car = Racer();
    const AssetData missing{.Name = "Nothing", .Path = "wheels/Nothing.xml", .AssetBundleName = "wheels"};
    car->SetCarWheel(nullptr);
    car->SetCarWheel(&missing);
    // The frame lets work that was left to the loop happen before the wheels are counted.
    Run(1);
    EXPECT_EQ(car->Owner()->GetComponentsInChildren<VehicleWheel>().size(), 4u);
}

TEST_F(VisualCar, TakesTheLightmapOfItsKilometreOrKeepsTheLast) {
    const std::vector lightmaps{Texture::Create(Bitmap(1, 1)), Texture::Create(Bitmap(1, 1))};
    const Ref<VehicleModel> car = Racer(VehicleType::Car_011, lightmaps);
    car->GetActualWheels();
    // The index is z / 1000 rounded down and held within the list: -5 gives 0 instead of -1, and
    // 2499 gives 1 although it lies in the third kilometre, because there are only two lightmaps.
    for (auto [z, index] : {std::pair{-5.f, 0}, {999.f, 0}, {1000.f, 1}, {2499.f, 1}}) {
        car->Owner()->SetPosition({0, 0, z});
        Run(1);
        for (const char* part : {"Body", "rearBaked"})
            EXPECT_EQ(MaterialOf(car, part).GetTexture("_RoadLightmapTex"), lightmaps[index]) << part << " at " << z;
    }
}

TEST_F(VisualCar, AGhostFadesWithItsWheelsAsItNearsThePlayer) {
    const Ref<VehicleModel> player = Racer();
    const Ref<VehicleModel> ghost = Racer();
    ghost->GetActualWheels();
    ghost->InitGhost(true, player);
    // At 7.5 the ghost is half faded, so its materials need the GHOST keyword and the late queue.
    // At 15 it is fully there and must return to the opaque queue without the keyword.
    for (auto [z, fade, queue] : {std::tuple{7.5f, 0.5f, RenderQueue::LateSolid}, {15.f, 1.f, RenderQueue::Opaque}}) {
        ghost->Owner()->SetPosition({0, 0, z});
        Run(1);
        for (const char* part : {"Body", "frontBaked"}) {
            EXPECT_FLOAT_EQ(MaterialOf(ghost, part).GetFloat("_GhostFade"), fade);
            EXPECT_EQ(MaterialOf(ghost, part).Queue(), queue);
            EXPECT_EQ(MaterialOf(ghost, part).HasKeyword("GHOST"), fade < 1);
        }
    }
    player->Owner()->DestroyNow();
    // The ghost outlives the player it was measured against. Nothing is asserted here; the frame
    // only has to run through.
    Run(1);
}

TEST_F(VisualCar, BlinksWhileRevivingAndEndsVisible) {
    const Ref<VehicleModel> car = Racer();
    const Ref<Renderer> body = Part<Renderer>(car, "Body");
    car->SetRevive(true);
    // The samples after 40 and 58 frames fall into a hidden and a visible phase of the blink.
    Run(40);
    EXPECT_FALSE(body->IsEnabled());
    Run(18);
    EXPECT_TRUE(body->IsEnabled());
    Run(18);
    // No frame runs after this, so ending the revival must itself show the body, whatever phase
    // the blink is in.
    car->SetRevive(false);
    EXPECT_TRUE(body->IsEnabled());
}

TEST_F(VisualCar, NitroIgnitesOnceAndYellowReplacesIt) {
    const Ref<VehicleModel> car = Racer();
    car->SetNitro(true);
    // Stopped by hand, so that a second ignition would be noticed as the shot playing again.
    car->NitroShot->Stop();
    car->SetNitro(true);
    EXPECT_FALSE(car->NitroShot->IsPlaying());
    EXPECT_TRUE(Part<ParticleSystem>(car, "Nitro")->IsEmitting());

    car->SetNitroYellow(true);
    EXPECT_FALSE(Part<ParticleSystem>(car, "Nitro")->IsEmitting());
    EXPECT_TRUE(Part<ParticleSystem>(car, "NitroYellow")->IsEmitting());
    // Changing to yellow swaps the particles, but the loop sound goes on.
    EXPECT_TRUE(car->NitroLoop->IsPlaying());
}

TEST_F(VisualCar, SparksFlyFromTheSideThatWasHit) {
    for (int side : {-1, 0, 1}) {
        const Ref<VehicleModel> car = Racer();
        car->Collision(side);
        std::vector<float> sides;
        for (const auto& system : car->Owner()->GetComponentsInChildren<ParticleSystem>())
            if (system->IsEmitting()) sides.push_back(Sign(system->Owner()->Position().x));
        // The parentheses make a vector of abs(side) elements: side -1 expects one -1, and side 0
        // expects an empty list, so no sparks at all.
        EXPECT_EQ(sides, std::vector<float>(std::abs(side), static_cast<float>(side)));
    }
}

TEST_F(VisualCar, MutingTwiceStillRestoresTheVolume) {
    const Ref<VehicleModel> car = Racer();
    car->MuteSounds(true);
    // If the second call remembered the volume it finds, it would store 0, and unmuting would
    // leave the car silent.
    car->MuteSounds(true);
    EXPECT_EQ(car->NitroLoop->Volume, 0);
    car->MuteSounds(false);
    EXPECT_EQ(car->NitroLoop->Volume, 1);
}

TEST_F(VisualCar, WithSoundOffItIsSilentAndShiftsWithoutAFlash) {
    UserManager::Instance()->Init();
    // The setting is changed before the car is built, so the car starts out with sound off.
    UserManager::Me()->UserSaveData->SetIsSoundEnabled(false);
    const Ref<VehicleModel> car = Racer();
    car->SetShifting(true);
    EXPECT_EQ(car->NitroShot->Volume, 0);
    EXPECT_FALSE(Part<ParticleSystem>(car, "ShiftingFX")->IsEmitting());
}

}  // namespace
}  // namespace vx
