/*
 * Tests the showroom on its own, without a TestGame: the fixture loads the Menu scene, and the
 * tests call UICar3D directly and step the loop by hand. Time is therefore counted in frames, and
 * a check sees the state after an exact number of them. Cars are judged by the VehicleModel
 * components below the showroom, the camera by the position and rotation of its pivot.
 */
#include "screens/showroom/UICar3D.h"

#include "data/vehicles/VehicleItemData.h"
#include "engine/gui/Canvas.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "player/rows/VehicleSaveData.h"
#include "race/autopilot/StandaloneRace.h"
#include "race/visual/VehicleModel.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

class Showroom : public testing::Test {
protected:
    // The order matters: the showroom and the camera's parent come with the scene, so they can be
    // looked up only after it has loaded.
    void SetUp() override {
        LoadRaceContent();
        Scenes::Load("Menu");
        showroom = UICar3D::Instance();
        pivot = Scenes::Find("CameraParent");
    }
    void TearDown() override { Loop::Shutdown(); }

    static Ref<VehicleSaveData> Car(VehicleType type) { return MakeRef<VehicleSaveData>(0, type); }
    std::vector<Ref<VehicleModel>> Models() const { return showroom->Owner()->GetComponentsInChildren<VehicleModel>(); }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) Loop::Step();
    }

    Ref<UICar3D> showroom;
    // The camera is its first child. Turning the pivot swings the camera round the car.
    Ref<SceneObject> pivot;
};

TEST_F(Showroom, KeepsTheModelOfTheSameCarAndOnlyDressesIt) {
    const auto first = Car(VehicleType::Car_003);
    const auto repainted = Car(VehicleType::Car_003);
    // The result is not used: the new colour goes into the two item fields that are passed in.
    VehicleItemData::GetNewItemsId(VehicleItemType::Color, repainted->Items1, repainted->Items2, 11);
    showroom->Refresh(first);
    const auto models = Models();
    showroom->Refresh(repainted);

    ASSERT_EQ(Models(), models);
    // The showroom still names the first save data, although the paint now comes from the second.
    EXPECT_EQ(showroom->GetVehicleSaveData(), first);
    // The reflection and the far-off car are other bodies, which must wear the same paint.
    for (const char* name : {"Body", "BodyReflection", "DistantBody"}) {
        const auto body = models[0]->Owner()->FindDescendant(name)->GetComponent<Renderer>();
        EXPECT_EQ(body->MaterialOf(0)->GetColor("_Color"), Color(repainted->GetColor())) << name;
    }

    // Another type of car does need another model: the old one must be gone, not merely hidden
    // beside the new one.
    showroom->Refresh(Car(VehicleType::Car_004));
    EXPECT_FALSE(models[0].IsAlive());
    EXPECT_EQ(Models().size(), 1u);
}

TEST_F(Showroom, HasFourSlotsAndIgnoresOthers) {
    // No car stands in slot 2 yet, so painting it must simply do nothing.
    showroom->SetCarColor(Color::White, 2);
    // Slots 4 and 5 do not exist, so six calls leave four models. Without the opponents, the car
    // in slot 0 remains.
    for (int slot = 0; slot < 6; ++slot) showroom->Refresh(Car(VehicleType::Car_001), slot);
    EXPECT_EQ(Models().size(), 4u);
    showroom->DestroyCarOpponents();
    EXPECT_EQ(Models().size(), 1u);
    showroom->DestroyCar(-1);
    EXPECT_FALSE(showroom->GetVehicleSaveData());

    Scenes::Load("Empty");
    EXPECT_FALSE(UICar3D::Instance());
}

TEST_F(Showroom, TheCameraEasesToEveryPlacementAndStaysAboveTheFloor) {
    const Ref<SceneObject> eye = pivot->Child(0);
    for (CameraTargetType target : EnumValues<CameraTargetType>()) {
        SCOPED_TRACE(ToString(target));
        showroom->SetCameraTarget(target);
        for (int frame = 0; frame < 240; ++frame) {
            // Checked after each frame, because the way between two placements can dip lower than
            // either end.
            Run(1);
            ASSERT_GT(eye->Position().y, 0.2f);
        }
        const Vec3 eased = pivot->Position();
        const Quat wandering = pivot->Rotation();
        // Jumps to the same placement without easing, to get the exact position that the eased
        // camera should have reached. The jump also drops the slow wandering, which accounts for
        // the angle of about 6.5 degrees.
        showroom->UpdateCameraTransition(1, true);
        EXPECT_LT(distance(eased, pivot->Position()), 0.01f);
        EXPECT_NEAR(Angle(wandering, pivot->Rotation()), 6.5f, 0.5f);
    }
}

TEST_F(Showroom, AskingForTheCurrentPlacementLetsTheAutoRotationGoOn) {
    showroom->SetCameraTarget(CameraTargetType::paint, true);
    const Quat start = pivot->Rotation();
    showroom->AllowAutoRotation(true, 12);
    Run(60);
    // The placement is already the current one, so this request must not turn the camera back to
    // where it began.
    showroom->SetCameraTarget(CameraTargetType::paint);
    showroom->AllowAutoRotation(false, 12);
    // Finishes the transition at once, so that the angle holds the 60 degrees of the auto rotation
    // and no easing.
    showroom->UpdateCameraTransition(1, true);
    EXPECT_NEAR(Angle(start, pivot->Rotation()), 60, 0.1f);
}

TEST_F(Showroom, ADragHoldsTheCameraUntilItEndsOrItsPanelGoes) {
    const auto area = [] { return Instantiate(Assets::Load<Template>("CarRotator"), Canvas::Instance()->Root()); };
    // Lies below the other area in both passes, so there is still one under the pointer when the
    // upper one is destroyed.
    const Ref<SceneObject> underneath = area();
    showroom->SetCameraTarget(CameraTargetType::carmenu);
    for (bool panelGoes : {false, true}) {
        const Ref<SceneObject> onTop = area();
        Run(120);
        // Taken after 120 frames, when the camera has settled.
        const float rest = pivot->EulerAngles().y;
        Input::PushPointer(InputEvent::Kind::PointerDown, {400, 360});
        Run(2);
        Input::PushPointer(InputEvent::Kind::PointerMove, {700, 360});
        Run(60);
        // The pointer moved 300 to the right, which turns the camera by 60 degrees, or 0.2 for
        // each unit.
        EXPECT_NEAR(DeltaAngle(rest, pivot->EulerAngles().y), 60, 3);

        // The pass in which the panel goes comes last, since its pointer is not released.
        if (panelGoes)
            onTop->Destroy();
        else
            Input::PushPointer(InputEvent::Kind::PointerUp, {700, 360});
        // However the drag ended, the camera must find its way back to the resting angle.
        Run(90);
        EXPECT_NEAR(DeltaAngle(rest, pivot->EulerAngles().y), 0, 3);
    }
}

TEST_F(Showroom, TheInstallEffectRisesHoldsAndEndsAtExactlyZero) {
    const auto factor = [] { return ShaderGlobals().GetFloat("VHC_INSTALL_FX_FACTOR"); };
    Run(1);
    showroom->PlayItemInstallFX();
    // The factor is sampled 7, 67 and 97 frames after the start: halfway up, held at 1 or more,
    // and over.
    Run(7);
    EXPECT_NEAR(factor(), 0.5f, 0.1f);
    Run(60);
    EXPECT_GE(factor(), 1);
    Run(30);
    // Compared exactly, since a small remainder would mean that the effect had not ended. The
    // shader keyword must be off as well.
    EXPECT_EQ(factor(), 0);
    EXPECT_FALSE(ShaderGlobals().HasKeyword("INSTALL_EFFECT"));
}

}  // namespace
}  // namespace vx
