/// The subject "showroom": the main menu's view, and then every camera placement and the install effect.

#include "engine/scene/Scenes.h"
#include "player/rows/VehicleSaveData.h"
#include "screens/showroom/UICar3D.h"
#include "tools/sheets/Sheet.h"

namespace vx::sheets {
namespace {

// Run after each change of target, so that the camera has time to arrive before the picture.
constexpr int FramesToSettle = 90;

Ref<VehicleSaveData> Car(VehicleType type) {
    return MakeRef<VehicleSaveData>(0, type);
}

void DrawShowroom(const Path& folder) {
    Scenes::Load("Menu");
    const Ref<UICar3D> showroom = UICar3D::Instance();
    // Slot 0 holds the car on show; slots 1 to 3 take the opponents below.
    showroom->Refresh(Car(VehicleType::Car_020), 0);
    const auto addView = [&](Sheet& sheet, CameraTargetType target) {
        showroom->SetCameraTarget(target);
        RunFrames(FramesToSettle);
        sheet.AddScreen();
    };

    Sheet mainMenu(1, 1600, 740);
    addView(mainMenu, CameraTargetType::mainmenu2);
    mainMenu.Save(folder / "showroom.png");

    // Making this sheet changes the screen's size, so the main menu's picture has to be taken
    // first.
    Sheet views(4, 560, 315);
    for (CameraTargetType target : EnumValues<CameraTargetType>()) {
        if (target == CameraTargetType::searchOpponent) {
            showroom->Refresh(Car(VehicleType::Car_002), 1);
            showroom->Refresh(Car(VehicleType::Car_013), 2);
            showroom->Refresh(Car(VehicleType::Car_025), 3);
        }
        addView(views, target);
        // Clears the opponents before the next placement. It runs after every view, also where
        // none were added.
        showroom->DestroyCarOpponents();
    }
    showroom->SetCameraTarget(CameraTargetType::paint, true);
    showroom->PlayItemInstallFX();
    // The frames add up, so the effect is seen 5 and then 25 frames after it starts.
    for (int frames : {5, 20}) {
        RunFrames(frames);
        views.AddScreen();
    }
    RunFrames(FramesToSettle);
    views.Save(folder / "showroom-views.png");
}

const RegisterSubject showroom("showroom", DrawShowroom);

}  // namespace
}  // namespace vx::sheets
