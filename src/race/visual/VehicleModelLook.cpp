/// The part of `VehicleModel` that dresses a car: paint, vinyl, flames and wheels.

#include "core/content/AssetManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "player/rows/VehicleSaveData.h"
#include "race/visual/VehicleModel.h"

namespace vx {
namespace {

/// The wheels' meshes that are to be merged into one object, and where that goes.
struct Axle {
    std::vector<Ref<MeshRenderer>> Parts;
    Ref<SceneObject> Placement;

    void Take(const SceneObject& object) {
        std::ranges::copy(object.GetComponentsInChildren<MeshRenderer>(), std::back_inserter(Parts));
    }

    // Gives null when there is nothing to merge or no place for it. The x position is set to 0, so
    // the pivot lies midway between the left and right wheels and both can spin as one object.
    Ref<SceneObject> Bake(std::string name) const {
        if (Parts.empty() || !Placement) return nullptr;
        Ref<SceneObject> baked = SceneObject::Create(std::move(name), Placement->Parent());
        baked->SetLocalPosition(Placement->LocalPosition() * Vec3(0, 1, 1));
        MeshRenderer::Combine(Parts, *baked);
        return baked;
    }
};

}  // namespace

void VehicleModel::SetCarItems(const VehicleSaveData& row) {
    SetCarColor(row.GetColor());
    SetCarVinyl(row.GetVinyl());
    SetCarWheel(row.GetWheel());
    TintFlames(row.GetItemId(VehicleItemType::NitroFX));
}

void VehicleModel::SetCarColor(Color color) {
    // Triples a channel and holds it between 0.5 and 0.8: 0.1 becomes 0.5, 0.2 becomes 0.6 and 0.5
    // becomes 0.8. Alpha is tripled without a limit.
    const auto candy = [](float channel) { return Clamp(3 * channel, 0.5f, 0.8f); };
    for (const Ref<Renderer>& renderer : PaintableRenderers) {
        renderer->OwnMaterial()->SetColor("_Color", color);
        renderer->OwnMaterial()->SetColor("_CandyColor", {candy(color.r), candy(color.g), candy(color.b), 3 * color.a});
    }
}

void VehicleModel::SetCarVinyl(const AssetData* vinyl) {
    const Ref<Texture> texture = vinyl ? AssetManager::LoadAsset<Texture>(*vinyl) : nullptr;
    for (const Ref<Renderer>& renderer : PaintableRenderers) {
        renderer->OwnMaterial()->SetTexture("_Vinyl", texture);
        // The keyword follows the texture, so clearing the vinyl also switches off its shader
        // variant.
        renderer->OwnMaterial()->SetKeyword("VINYL", texture != nullptr);
    }
}

void VehicleModel::SetCarWheel(const AssetData* wheel) {
    const Ref<VehicleWheel> original = wheel ? AssetManager::LoadAsset<VehicleWheel>(*wheel) : nullptr;
    // Returning before `RemoveWheels` is what keeps the mounted wheels when there is no new one.
    if (!original) return;
    RemoveWheels();
    for (const WheelPlacement& placement : WheelPlacements) {
        const Ref<VehicleWheel> mounted = Instantiate(original, placement.Placement);
        mounted->Owner()->SetLocalPosition(Vec3(0));
        mounted->Owner()->SetLocalRotation(Quat());
        mounted->Owner()->SetLocalScale(Vec3(1));
        switch (placement.Shade) {
            case WheelShade::MenuNormal: mounted->SetMenuNormal(); break;
            case WheelShade::MenuRotated: mounted->SetMenuRotated(); break;
            case WheelShade::Ingame: mounted->SetIngame(); break;
        }
        actualWheels.push_back(mounted);
    }
}

void VehicleModel::RemoveWheels() {
    // The member list is emptied before the loop, so it holds no wheel that is being destroyed.
    for (const Ref<VehicleWheel>& wheel : std::exchange(actualWheels, {})) {
        wheel->SetActive(false);
        wheel->Owner()->Destroy();
    }
}

void VehicleModel::TintFlames(int nitroItemId) {
    if (FlameColors.empty()) return;
    // Ids start at 1 and are clamped to the list. With 4 colours, id 0 takes the first, id 3 the
    // third and id 9 the last. An empty list has to be ruled out first, as it has no valid index.
    const Color tint = FlameColors[Clamp<size_t>(std::max(nitroItemId, 1), 1, FlameColors.size()) - 1];
    for (const Ref<ParticleSystem>& flame : Nitro) flame->Tint = tint;
}

void VehicleModel::SetGarageMode(bool on) {
    for (const Ref<SceneObject>& object : GarageObjects) object->SetActive(on);
    for (const Ref<SceneObject>& object : NormalObjects) object->SetActive(!on);
}

void VehicleModel::SetPlateText(const std::string& text) {
    for (const Ref<TextMesh>& plate : LicencePlates) plate->Text = text;
}

// Merging happens only while separate wheels are mounted. A later call without new wheels skips it
// and returns the pair merged before.
std::vector<Ref<SceneObject>> VehicleModel::GetActualWheels() {
    if (!actualWheels.empty()) {
        Axle front, rear, brakes;
        for (const Ref<VehicleWheel>& wheel : actualWheels) {
            SceneObject* placement = wheel->Owner()->Parent();
            // The front axle is where the placement's z and its parent's z add up to more than 0:
            // 0.2 within a parent at 1.3 is front, 0.1 within one at -1.4 is rear.
            Axle& axle = placement->LocalPosition().z + placement->Parent()->LocalPosition().z > 0 ? front : rear;
            axle.Placement = placement;
            // Only the rotator part of a wheel joins the spinning axle. All other parts, from
            // front and rear wheels alike, go into one brake object that is not handed out for
            // spinning.
            for (const Ref<SceneObject>& part : wheel->Owner()->Children())
                (part == wheel->Rotator ? axle : brakes).Take(*part);
        }
        brakes.Placement = rear.Placement;

        // The former objects must be gone at once, because `CollectRenderers` below lists the
        // car's renderers anew and drops the dead ones from the ghost's list.
        for (const Ref<SceneObject>& former : {frontBaked, rearBaked, brakeBaked})
            if (former) former->DestroyNow();
        frontBaked = front.Bake("frontBaked");
        rearBaked = rear.Bake("rearBaked");
        brakeBaked = brakes.Bake("brakeBaked");
        // The wheels may go only after all three bakes, which read their meshes.
        RemoveWheels();
        for (const Ref<SceneObject>& baked : {frontBaked, rearBaked, brakeBaked})
            if (baked) GhostRenderers.push_back(baked->GetComponent<MeshRenderer>());
        CollectRenderers();
    }
    if (!frontBaked || !rearBaked) return {};
    return {frontBaked, rearBaked};
}

}  // namespace vx
