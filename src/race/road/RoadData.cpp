#include "race/road/RoadData.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "race/GameLogicManager.h"
#include "race/LocalRacer.h"

namespace vx {
namespace {

/// The same material on its shader's reflection variant, if the shader has one.
Ref<Material> ForReflection(const Ref<Material>& material) {
    const Ref<Shader> shader = Shader::Find(material->GetShader()->Name() + " Parabolic");
    if (!shader) return material;
    const Ref<Material> copy = material->Copy();
    copy->SetShader(shader);
    return copy;
}

}  // namespace

VX_COMPONENT(RoadData);

void RoadData::Init(const Ref<IPool>& pool) {
    PoolItem::Init(pool);
    parabolic = Instantiate(Model, Ref(Model->Parent()));
    parabolic->SetName("Model_Parabolic");

    const int layer = Layers::Named("WorldReflection");
    std::unordered_map<Ref<Material>, Ref<Material>> replacements;
    for (const auto& renderer : parabolic->GetComponentsInChildren<Renderer>(true)) {
        renderer->Owner()->SetLayer(layer);
        for (Ref<Material>& material : renderer->Materials) {
            if (!material) continue;
            Ref<Material>& replacement = replacements[material];
            if (!replacement) replacement = ForReflection(material);
            material = replacement;
        }
    }
    triggers = Owner()->GetComponentsInChildren<BoxCollider>();
    GameLogicManager::GameStateChanged.Add({this, &RoadData::OnGameStateChanged});
}

void RoadData::DisableTriggers() {
    // The reflection copy, and any trigger in it, is gone on low quality.
    for (const auto& box : triggers)
        if (box->IsAlive()) box->SetEnabled(false);
}

/// On low quality only the intro has reflections.
void RoadData::OnGameStateChanged(GameState state) {
    if (state != GameState::Ingame) return;
    GameLogicManager::GameStateChanged.RemoveAllOf(this);
    if (LocalRacer::Current().Quality == 0) std::exchange(parabolic, nullptr)->Destroy();
}

}  // namespace vx
