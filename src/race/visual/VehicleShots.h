/// Draws and keeps the pictures of the player's cars, as painted and fitted, that the menus show.
#pragma once

#include <cstdint>
#include <map>

#include "base/Event.h"
#include "base/Task.h"
#include "data/vehicles/VehicleType.h"
#include "engine/scene/Component.h"

namespace vx {

class Camera;
struct ServerResponse;
class Shader;
class Texture;
class VehicleSaveData;

class VehicleShots : public Component {
public:
    static constexpr int PictureSize = 256;

    /// The rig is made at first use, and outlives scene loads.
    static Ref<VehicleShots> Instance();

    /// Empty until the car has been drawn.
    Ref<Texture> GetVehicleIcon(VehicleType type) const;
    /// Draws the owned cars, and from then on redraws a car whose items change.
    Task<> StartCarShots();
    /// Draws the owned cars that have no picture yet.
    Task<> StartShots();
    void ShotCar(VehicleType type, bool force);
    Task<> ShotCarAsync(VehicleType type, bool force);
    /// A picture of any car, which is not kept. Empty if its model is not loaded.
    Ref<Texture> GetCarTexture(const VehicleSaveData& row);

    Event<VehicleType, const Ref<Texture>&> ShotTaken;

private:
    Task<> OnDatabaseChanged(Ref<ServerResponse> response);
    Ref<Texture> TakeShot();

    Ref<Shader> alphaShader;
    Ref<Camera> RGBCamera;
    Ref<Camera> AlphaCamera;
    Ref<SceneObject> carParent;

    std::map<VehicleType, Ref<Texture>> icons;
    /// Whose cars the pictures show.
    int64_t userId = 0;

    BOOST_DESCRIBE_CLASS(VehicleShots, (Component), (), (), (alphaShader, RGBCamera, AlphaCamera, carParent))
};

}  // namespace vx
