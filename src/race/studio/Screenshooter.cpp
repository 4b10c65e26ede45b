/*
 * Renders the main camera into an off-screen texture to get a picture, and fills test scenes. The
 * car display compares its vehicle field with the last one seen on each update and swaps the model
 * when they differ. The spawner makes its copies once, at the start.
 */
#include "race/studio/Screenshooter.h"

#include "base/CosmeticRandom.h"
#include "base/ScopeExit.h"
#include "core/content/AssetManager.h"
#include "data/vehicles/VehicleData.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "player/rows/VehicleSaveData.h"
#include "race/visual/VehicleModel.h"

namespace vx {

VX_COMPONENT(Screenshooter);
VX_COMPONENT(Screenshooter_Car);
VX_COMPONENT(ObjectSpawner);

Bitmap Screenshooter::ScreenshotCamera(int width, int height) {
    const Ref<Camera> camera = Camera::Main();
    camera->Target = RenderTexture::Create(width, height, {.Depth = true});
    // The guard runs after the pixels have been read for the return value, and also if rendering
    // throws, so the camera does not stay bound to the texture.
    const ScopeExit backToScreen([&] { camera->Target = nullptr; });
    camera->Render();
    return camera->Target->ReadPixels();
}

Bitmap Screenshooter::SaveScreenshotToFile(const Path& fileName, int width, int height) {
    Bitmap picture = ScreenshotCamera(width, height);
    picture.SavePng(fileName);
    return picture;
}

void Screenshooter_Car::OnUpdate(float) {
    // The new type is stored before loading, so one without a model is tried once and not on every
    // update.
    if (std::exchange(actVehicleType, vehicle) != vehicle) LoadCar();
}

const VehicleData* Screenshooter_Car::GetData() const {
    return VehicleData::GetData(vehicle);
}

void Screenshooter_Car::LoadCar() {
    // The old car goes before the lookup, so a type that cannot be loaded leaves the place empty.
    if (car) std::exchange(car, nullptr)->DestroyNow();
    const VehicleData* data = GetData();
    const auto original = data ? AssetManager::LoadAsset<SceneObject>(data->Vehicle_UI) : nullptr;
    if (!original) return;

    car = Instantiate(original, carParent);
    // A row with nothing fitted has the car's default paint, vinyl and wheels.
    if (const auto model = car->GetComponent<VehicleModel>()) model->SetCarItems(VehicleSaveData(0, vehicle));
    for (const char* extra : {"Model_Mirror", "Model (1)", "Model (2)"})
        if (const auto child = car->Find(extra)) child->SetActive(false);
}

void ObjectSpawner::OnStart() {
    for (int count = 0; count < instances; ++count) {
        // The copies fill a square of side 2 * radius in x and y, not a circle.
        Instantiate(sample)->SetPosition({CosmeticRandom::Range(-radius, radius),
                                          CosmeticRandom::Range(-radius, radius), CosmeticRandom::Range(0.0f, 10.0f)});
    }
}

}  // namespace vx
