/// The pooled model of a traffic car or a barrier.
#pragma once

#include "core/Pool.h"
#include "race/vehicles/BaseVehicle.h"

namespace vx {

class BoxCollider;
class Material;
class Renderer;
class Texture;

struct ColorPair {
    Color MainColor, CandyColor;
};
BOOST_DESCRIBE_STRUCT(ColorPair, (), (MainColor, CandyColor))

class TrafficCar final : public BaseVehicle, public IPoolable {
public:
    /// The layer of the car's box, which is all that bots look at.
    static constexpr int Layer = 7;

    void OnLoaded() override;
    void Init(const Ref<IPool>& owningPool) override;
    /// Picks a paint.
    void Activate() override;
    void Deactivate() override {}
    void DeSpawn(float delay) override;
    void Destroy() override {}
    void OnUpdate(float deltaTime) override;

    void SetNightLights(bool on);
    void SetBrakeLights(bool on);
    void SetBlink(bool left, bool right);
    const BoxCollider& Box() const { return *box; }

private:
    void SetLightmap(size_t index);
    void Paint(const ColorPair& paint);

    OptionalRef<SceneObject> NightLights;
    std::vector<Ref<SceneObject>> BrakeLights, BlinksL, BlinksR;
    std::vector<ColorPair> Colors;
    std::vector<Ref<Renderer>> Body;

    WeakRef<IPool> pool;
    Ref<BoxCollider> box;
    std::vector<Ref<Material>> materials;
    std::vector<Ref<Texture>> roadLightmaps;
    size_t roadLightmapIdx = 0;

    BOOST_DESCRIBE_CLASS(TrafficCar, (BaseVehicle), (), (), (NightLights, BrakeLights, BlinksL, BlinksR, Colors, Body))
};

}  // namespace vx
