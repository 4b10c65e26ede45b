/*
 * Photographs the cars that the user owns and keeps the pictures as icons by vehicle type.
 * `StartCarShots` takes the first round, then listens for database changes so that a car whose
 * items change is taken again. Each shot dresses a temporary model with the saved items, renders
 * it with a colour and a coverage camera, and merges both into one texture with transparency.
 */
#include "race/visual/VehicleShots.h"

#include "base/Scheduler.h"
#include "base/Text.h"
#include "core/content/AssetManager.h"
#include "data/vehicles/VehicleData.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "race/visual/VehicleModel.h"
#include "server/ServerManager.h"

namespace vx {
namespace {

constexpr TargetFormat ShotFormat{.Depth = true, .Samples = 4};

void PoseForPicture(VehicleModel& model) {
    // Mirrors the y angle of each wheel, so a wheel turned by 30 degrees is shown turned by -30.
    for (const WheelPlacement& wheel : model.WheelPlacements)
        wheel.Placement->SetLocalEulerAngles(wheel.Placement->LocalEulerAngles() * Vec3(1, -1, 1));
    // Whatever is blended would count as solid in the coverage.
    model.SetGarageMode(false);
    for (const char* name : {"Model_Mirror", "Shadow"})
        if (const Ref<SceneObject> child = model.Owner()->Find(name)) child->SetActive(false);
    // The layer is set on the whole tree, so this must run after the wheels are mounted; they
    // would miss it otherwise.
    model.Owner()->SetLayerRecursively(Layers::Named("CarShot"));
}

Bitmap Photograph(Camera& camera, const Ref<Shader>& standIn) {
    camera.Target = RenderTexture::Create(VehicleShots::PictureSize, VehicleShots::PictureSize, ShotFormat);
    camera.Render(standIn);
    // Detaches the target from the camera, while the exchanged reference keeps the texture alive
    // until its pixels are read.
    return std::exchange(camera.Target, nullptr)->ReadPixels();
}

}  // namespace

VX_COMPONENT(VehicleShots);

Ref<VehicleShots> VehicleShots::Instance() {
    static WeakRef<VehicleShots> instance;
    // The static reference is weak, so a rig that has been destroyed is simply built again.
    if (!instance.IsAlive()) {
        const Ref<SceneObject> rig = Instantiate(Assets::Load<Template>("cars/VehicleShots.xml"));
        rig->MakePersistent();
        instance = rig->GetComponent<VehicleShots>();
    }
    return instance.Lock();
}

Ref<Texture> VehicleShots::GetVehicleIcon(VehicleType type) const {
    const auto found = icons.find(type);
    return found == icons.end() ? nullptr : found->second;
}

Task<> VehicleShots::StartCarShots() {
    co_await StartShots();
    // Removing the listener first leaves one subscription however often this is called; with two,
    // each purchase would be photographed twice.
    ServerManager::Instance()->OnDatabaseChanged.RemoveListener({this, &VehicleShots::OnDatabaseChanged});
    ServerManager::Instance()->OnDatabaseChanged.AddListener({this, &VehicleShots::OnDatabaseChanged});
}

Task<> VehicleShots::StartShots() {
    const Ref<LocalUserData> me = UserManager::Me();
    if (!me) co_return;
    // The icons show one user's paint and parts, so they are dropped when another user has signed
    // in.
    if (std::exchange(userId, me->Id()) != me->Id()) icons.clear();
    for (const VehicleData* car : VehicleData::GetDatas()) {
        // Each shot waits for frames to end, and the user may be gone by then.
        if (!me.IsAlive()) co_return;
        if (me->GetVehicle(car->Type)->IsOwned()) co_await ShotCarAsync(car->Type, false);
    }
}

Task<> VehicleShots::OnDatabaseChanged(Ref<ServerResponse> response) {
    if (response->cmd != ServerCmd::user_buyVehicleItem && response->cmd != ServerCmd::user_equipVehicleItem) co_return;
    const auto ids = response->DatabaseChanges->GetFields(DbTables::Vehicles, eServerField::Vehicle_Id);
    // Uses the first vehicle id in the changes and ignores a missing or unreadable one. The shot
    // is forced, because an icon of the old look is usually there already.
    if (const std::optional<int> id = ids.empty() ? std::nullopt : text::Parse<int>(ids.front()))
        ShotCar(static_cast<VehicleType>(*id), true);
}

void VehicleShots::ShotCar(VehicleType type, bool force) {
    ShotCarAsync(type, force);
}

Task<> VehicleShots::ShotCarAsync(VehicleType type, bool force) {
    const Ref<LocalUserData> me = UserManager::Me();
    if (!me || !IsAlive() || (icons.contains(type) && !force)) co_return;
    const Ref<Texture> picture = GetCarTexture(*me->GetVehicle(type));
    if (!picture) co_return;
    // Stored before the event is raised, so a listener that calls `GetVehicleIcon` gets the new
    // picture.
    icons[type] = picture;
    ShotTaken.Raise(type, picture);
    // Spreads a round over time: `StartShots` awaits this task, so each new picture costs it two
    // frames. Cars that are skipped return earlier and cost none.
    co_await EndOfFrame();
    co_await EndOfFrame();
}

Ref<Texture> VehicleShots::GetCarTexture(const VehicleSaveData& row) {
    const VehicleData* car = row.GetVehicleData();
    const Ref<VehicleModel> original = car ? AssetManager::LoadAsset<VehicleModel>(car->Vehicle_UI) : nullptr;
    if (!original) return nullptr;
    const Ref<VehicleModel> model = Instantiate(original, carParent);
    model->Owner()->SetLocalPosition(Vec3(0));
    model->Owner()->SetLocalRotation(Quat());
    model->SetCarItems(row);
    PoseForPicture(*model);
    Ref<Texture> picture = TakeShot();
    // Removed at once, so that the next car does not share the picture with this one.
    model->Owner()->DestroyNow();
    return picture;
}

Ref<Texture> VehicleShots::TakeShot() {
    // Copying gives both cameras the same view, so their pixels match one to one. The background
    // and the enabled flag must be set afterwards, or the copy would overwrite them.
    AlphaCamera->CopyFrom(*RGBCamera);
    AlphaCamera->Background = Color::Clear;
    AlphaCamera->SetEnabled(false);

    Bitmap picture = Photograph(*RGBCamera, nullptr);
    const Bitmap coverage = Photograph(*AlphaCamera, alphaShader);
    constexpr size_t Red = 0;
    constexpr size_t Alpha = 3;
    // The red channel of the coverage picture becomes the alpha: 255 is solid car, 0 is
    // background, and 128 on a smoothed edge is half transparent.
    for (size_t pixel = 0; pixel < picture.Pixels.size(); pixel += Bitmap::BytesPerPixel)
        picture.Pixels[pixel + Alpha] = coverage.Pixels[pixel + Red];
    return Texture::Create(std::move(picture));
}

}  // namespace vx
