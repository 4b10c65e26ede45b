/// The subject "cars": every racer and traffic vehicle from the front and the rear, the effects, and the items.

#include "core/content/AssetManager.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/Lights.h"
#include "player/rows/VehicleSaveData.h"
#include "race/traffic/TrafficCar.h"
#include "race/visual/VehicleModel.h"
#include "race/visual/VehicleShots.h"
#include "tools/sheets/Sheet.h"

namespace vx::sheets {
namespace {

/// A camera before a plain backdrop, with light for the shaders that bring none of their own.
class Stand {
public:
    Stand() {
        camera->Clear = ClearMode::Color;
        camera->Background = Color::Rgb(0x343A4A);
        root->AddComponent<DirectionalLight>()->Intensity = 0.7f;
        // The light sits on the root and takes its direction from this turn. The camera is a child
        // of the root, but Look places and aims it anew for each picture.
        root->SetEulerAngles({50, 200, 0});
        ShaderGlobals().SetTexture("_CubeReflection", Assets::Load<Texture>("showroom/Cube.png"));
    }
    // The camera hangs below the root and goes with it.
    ~Stand() { root->DestroyNow(); }

    void Look(Vec3 from, Vec3 at, float fieldOfView) const {
        camera->Owner()->SetPosition(from);
        camera->Owner()->LookAt(at);
        camera->FieldOfView = fieldOfView;
    }

    /// `size` is 1 for an ordinary car.
    void AddFrontAndRear(Sheet& sheet, float size) const {
        // Both eyes are at the same x, so front and rear show the same side of the car. Eye and
        // aim grow with the size while the field of view stays at 16, so a large vehicle fills
        // about as much of its cell as a small one. At size 2 the front eye is at 13.2, 3.8, 14.4
        // and looks at 0, 1.24, 0.5.
        for (Vec3 eye : {Vec3(6.6f, 1.9f, 7.2f), Vec3(6.6f, 2.5f, -7.2f)}) {
            Look(eye * size, Vec3(0, 0.62f, Sign(eye.z) * 0.25f) * size, 16);
            sheet.AddScreen();
        }
    }

private:
    // Must stay above the camera, whose initializer uses it: members are made in the order of
    // their declaration.
    Ref<SceneObject> root = SceneObject::Create("Stand");
    Ref<Camera> camera = SceneObject::Create("Camera", root)->AddComponent<Camera>();
};

// The member pointer picks which of the car's models to load. The instance stays in the scene
// until the caller destroys its owner.
Ref<VehicleModel> Dressed(const VehicleData& car, AssetData VehicleData::* asset) {
    const Ref<VehicleModel> model = Instantiate(AssetManager::LoadAsset<VehicleModel>(car.*asset));
    model->SetCarItems(VehicleSaveData(0, car.Type));
    return model;
}

void DrawRacers(const Stand& stand, const Path& file) {
    Sheet sheet(6, 560, 300);
    for (const VehicleData* car : VehicleData::GetDatas()) {
        const Ref<VehicleModel> model = Dressed(*car, &VehicleData::Vehicle_UI);
        stand.AddFrontAndRear(sheet, 1);
        // Gone before the next car is made, or both would stand in the same place in its pictures.
        model->Owner()->DestroyNow();
    }
    sheet.Save(file);
}

void DrawTraffic(const Stand& stand, const Path& file) {
    Sheet sheet(6, 448, 252);
    // One known entry leads to the bundle that holds it, and the bundle then lists the rest.
    // Require is given the police car for that alone; it is drawn in its turn like the others.
    for (const std::string& entry : Assets::Require("traffic/Police.xml", Template::Extension).Bundle->Entries()) {
        if (!entry.starts_with("traffic/") || !entry.ends_with(Template::Extension)) continue;
        const auto vehicle = Instantiate(Assets::Load<Template>(entry))->GetComponent<TrafficCar>();
        vehicle->Init(nullptr);
        vehicle->Activate();
        vehicle->SetBlink(false, true);
        const Vec3 size = vehicle->Box().Size;
        // The largest ratio wins, so that neither length nor height leaves the picture. A vehicle
        // 12 long and 3.2 high gives 3 by length and 2 by height, so 3 is used; a very small one
        // stays at 0.8.
        stand.AddFrontAndRear(sheet, std::max({0.8f, size.z / 4, size.y / 1.6f}));
        vehicle->Owner()->DestroyNow();
    }
    sheet.Save(file);
}

/// Each of a racer's effects on another car, as the chase camera sees it.
void DrawEffects(const Stand& stand, const Path& file) {
    using Effect = std::function<void(VehicleModel&)>;
    // Only the ghost effect needs this second car. It is switched off so that it shows in no
    // picture.
    const Ref<VehicleModel> bystander = Dressed(*VehicleData::GetDatas().front(), &VehicleData::Vehicle_Ingame);
    bystander->SetActive(false);
    // The first entry does nothing, so one car is seen without an effect. The last holds the
    // bystander by reference and must not outlive it.
    const std::vector<Effect> effects = {
        [](VehicleModel&) {},
        [](VehicleModel& car) { car.Brake(true); },
        [](VehicleModel& car) { car.SetNightLights(true); },
        [](VehicleModel& car) { car.SetNitro(true); },
        [](VehicleModel& car) { car.SetNitroYellow(true); },
        [](VehicleModel& car) { car.SetShifting(true); },
        [](VehicleModel& car) { car.Collision(1); },
        [](VehicleModel& car) { car.Drifting(true), car.SkidmarkUpdate(true), car.Rotate(0.8f, 1, 0); },
        [](VehicleModel& car) { car.EnableNitroPickUpFX(true), car.SetNitroPickUpFXProgress(0.25f); },
        [&](VehicleModel& car) { car.InitGhost(true, bystander); },
    };
    Sheet sheet(5, 640, 360);
    size_t index = 0;
    for (const VehicleData* data : VehicleData::GetDatas()) {
        const Ref<VehicleModel> car = Dressed(*data, &VehicleData::Vehicle_Ingame);
        car->Init(data, false, {});
        car->GetActualWheels();
        car->SetNightLights(false);
        car->Brake(true);
        car->Brake(false);
        // Cars take the effects in turn. There are ten, so the eleventh car starts again with the
        // first, and with fewer than ten cars the last effects would not be drawn.
        effects[index++ % effects.size()](*car);
        for (int frame = 1; frame <= 8; ++frame) {
            // Moves the car one unit a frame, up to z 8, so that effects which depend on motion or
            // time have some of both before the picture.
            car->Owner()->SetPosition({0, 0, static_cast<float>(frame)});
            RunFrames(1);
        }
        const Vec3 place = car->Owner()->Position();
        // Behind and above the car, which faces along z. The place is read after the move, so the
        // camera follows to where the car ended.
        stand.Look(place + Vec3(0.5f, 2.5f, -5.8f), place + Vec3(0, 0.3f, -1.2f), 44);
        sheet.AddScreen();
        car->Owner()->DestroyNow();
    }
    sheet.Save(file);
}

/// The icon of every item, and the card and the rig's picture of a few cars.
void DrawPictures(const Path& file) {
    Sheet sheet(8, 256, 256);
    for (const std::string& entry : Assets::Resources()->Entries())
        if (entry.starts_with("items/")) sheet.Add(Assets::Load<Texture>(entry)->ReadPixels());
    for (const VehicleData* car : VehicleData::GetDatas()) {
        // One car in eight, those whose type number is 1, 9, 17 and so on.
        if (ToInt(car->Type) % 8 != 1) continue;
        sheet.Add(AssetManager::LoadAsset<Texture>(car->UICard)->ReadPixels());
        sheet.Add(VehicleShots::Instance()->GetCarTexture(VehicleSaveData(0, car->Type))->ReadPixels());
    }
    sheet.Save(file);
}

const RegisterSubject cars("cars", [](const Path& folder) {
    // Lives until the lambda ends, so one camera and light serve the first three files.
    // DrawPictures reads textures directly and needs no stand.
    const Stand stand;
    DrawRacers(stand, folder / "cars.png");
    DrawTraffic(stand, folder / "traffic.png");
    DrawEffects(stand, folder / "car-effects.png");
    DrawPictures(folder / "car-pictures.png");
});

}  // namespace
}  // namespace vx::sheets
