/*
 * Controls the look of one pooled traffic model: its paint, road lightmap and lamps. Init collects
 * the materials once, and later paint and lightmap changes write to that list. Each activation
 * picks a random paint, and each update checks which stretch of road the car is on.
 */
#include "race/traffic/TrafficCar.h"

#include "core/plain/ListUtils.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "race/AssetLoader.h"
#include "race/GameLogicManager.h"

namespace vx {
namespace {

constexpr float MetresPerLightmap = 1000;

void Show(const std::vector<Ref<SceneObject>>& objects, bool on) {
    for (const auto& object : objects) object->SetActive(on);
}

}  // namespace

VX_COMPONENT(TrafficCar);

void TrafficCar::OnLoaded() {
    const auto hitBox = Model->GetComponentInChildren<BoxCollider>();
    // Box() dereferences the box without a check, so a model that lacks one is refused at loading.
    if (!hitBox || hitBox->Owner()->Layer() != Layer)
        throw std::invalid_argument(fmt::format("Model needs a BoxCollider on layer {}", Layer));
}

void TrafficCar::Init(const Ref<IPool>& owningPool) {
    pool = owningPool;
    box = Model->GetComponentInChildren<BoxCollider>();
    // The materials must be gathered before the calls to SetLightmap and Paint below, which loop
    // over them.
    for (const auto& renderer : Body)
        if (auto material = renderer->OwnMaterial()) materials.push_back(std::move(material));
    if (const auto* loader = GameLogicManager::GetModule<AssetLoader>()) roadLightmaps = loader->RoadLightmaps;
    SetLightmap(0);
    // A material makes room for a value the first time that it is given one.
    if (!Colors.empty()) Paint(Colors.front());
}

void TrafficCar::Activate() {
    if (!Colors.empty()) Paint(ListUtils::GetRandom(Colors));
}

void TrafficCar::Paint(const ColorPair& paint) {
    static const PropertyId mainColor("_Color"), candyColor("_CandyColor");
    for (const auto& material : materials) {
        material->SetColor(mainColor, paint.MainColor);
        material->SetColor(candyColor, paint.CandyColor);
    }
}

void TrafficCar::DeSpawn(float delay) {
    if (const auto owningPool = pool.Lock()) owningPool->DeSpawn(this, delay);
}

void TrafficCar::OnUpdate(float) {
    // Each 1000 metres has its own lightmap, so z = 2500 gives index 2. A negative z is raised to
    // 0 first, because a negative float has no defined conversion to an unsigned index.
    const auto index = static_cast<size_t>(std::max(Owner()->Position().z, 0.0f) / MetresPerLightmap);
    if (index != roadLightmapIdx) SetLightmap(index);
}

/// Beyond the last lightmap the car keeps the one that it has.
void TrafficCar::SetLightmap(size_t index) {
    // roadLightmapIdx is left alone too, so past the end OnUpdate comes back here each time and
    // returns at once.
    if (index >= roadLightmaps.size()) return;
    static const PropertyId lightmap("_RoadLightmapTex");
    roadLightmapIdx = index;
    for (const auto& material : materials) material->SetTexture(lightmap, roadLightmaps[index]);
}

void TrafficCar::SetNightLights(bool on) {
    if (NightLights) NightLights->SetActive(on);
}

void TrafficCar::SetBrakeLights(bool on) {
    Show(BrakeLights, on);
}

void TrafficCar::SetBlink(bool left, bool right) {
    Show(BlinksL, left);
    Show(BlinksR, right);
}

}  // namespace vx
