/// Components for making the game's pictures and test scenes. They act only where a template places them.
#pragma once

#include "base/Bitmap.h"
#include "base/Files.h"
#include "data/vehicles/VehicleType.h"
#include "engine/scene/Component.h"

namespace vx {

struct VehicleData;

class Screenshooter : public Component {
public:
    static constexpr int PosterWidth = 10000, PosterHeight = 5000;

    /// What the main camera sees. Ask for less than a poster on a device that cannot draw one.
    static Bitmap ScreenshotCamera(int width = PosterWidth, int height = PosterHeight);
    static Bitmap SaveScreenshotToFile(const Path& fileName, int width = PosterWidth, int height = PosterHeight);

    BOOST_DESCRIBE_CLASS(Screenshooter, (Component), (), (), ())
};

/// Shows a car in its default looks under `carParent`, and another whenever `vehicle` changes.
class Screenshooter_Car final : public Screenshooter {
public:
    void OnUpdate(float deltaTime) override;
    const VehicleData* GetData() const;
    void LoadCar();

    VehicleType vehicle = VehicleType::None;

private:
    Ref<SceneObject> carParent;
    Ref<SceneObject> car;
    VehicleType actVehicleType = VehicleType::None;

    BOOST_DESCRIBE_CLASS(Screenshooter_Car, (Screenshooter), (vehicle), (), (carParent))
};

/// Scatters copies of a sample over the scene when it starts.
class ObjectSpawner final : public Component {
public:
    void OnStart() override;

private:
    Ref<SceneObject> sample;
    float radius = 0;
    int instances = 500;

    BOOST_DESCRIBE_CLASS(ObjectSpawner, (Component), (), (), (sample, radius, instances))
};

}  // namespace vx
