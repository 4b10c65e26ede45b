/*
 * Draws each part of a mesh with the transform of its owner, and merges several such renderers
 * into one. `PartCount` is 0 without a mesh, which keeps loops over the parts from touching a
 * missing one. `Combine` sorts the parts of its sources by material and leaves the geometry to
 * `Mesh::Combine`.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/Gpu.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(MeshRenderer);

Ref<MeshRenderer> MeshRenderer::Combine(std::span<const Ref<MeshRenderer>> sources, SceneObject& target) {
    auto combined = Make<MeshRenderer>();
    std::vector<Ref<Material>>& materials = combined->Materials;
    std::vector<std::vector<Mesh::Piece>> groups;
    Mat4 toTarget = target.WorldToLocal();
    // Drawn wherever any source would be drawn.
    if (!sources.empty()) combined->MinDistance = Infinity, combined->MaxDistance = 0;
    for (const auto& source : sources) {
        // Ranges of 0 to 50 and 30 to 100 become 0 to 100. A gap between two ranges is covered
        // too.
        combined->MinDistance = std::min(combined->MinDistance, source->MinDistance);
        combined->MaxDistance = std::max(combined->MaxDistance, source->MaxDistance);
        for (size_t part = 0; part < source->PartCount(); ++part) {
            Ref<Material> material = source->MaterialOf(part);
            // `materials` and `groups` grow in step, so a material's place is also its group's.
            // One not found gives the end, which equals the group count and starts a new group.
            auto group = static_cast<size_t>(std::ranges::find(materials, material) - materials.begin());
            if (group == groups.size()) {
                materials.push_back(material);
                groups.emplace_back();
            }
            // From the source's space to the world, then into the target's.
            groups[group].push_back({source->Mesh, part, toTarget * source->Owner()->LocalToWorld()});
        }
    }
    combined->Mesh = Mesh::Combine(groups);
    target.Attach(combined);
    return combined;
}

Bounds MeshRenderer::WorldBounds() const {
    return Mesh ? LocalBounds.value_or(Mesh->Bounds).Transformed(Owner()->LocalToWorld()) : Bounds();
}

size_t MeshRenderer::PartCount() const {
    return Mesh ? Mesh->Parts().size() : 0;
}

// Does not check for a mesh, unlike `Prewarm` and `Upload`; it may be called only for a part that
// `PartCount` covers.
void MeshRenderer::Draw(size_t part, const Material& material, const Viewpoint& view) {
    Gpu::DrawMesh(*Mesh, part, material, Owner()->LocalToWorld(), view.StandIn);
}

void MeshRenderer::Prewarm(size_t part, const Material& material) {
    if (Mesh) Gpu::Prewarm(*Mesh, part, material);
}

void MeshRenderer::Upload() {
    if (Mesh) Mesh->Bind();
}

void MeshRenderer::OnLoaded() {
    // Must precede the check below, which would otherwise refuse a renderer that relies on its
    // mesh's materials.
    if (Mesh && Materials.empty()) Materials = Mesh->Materials;
    for (size_t part = 0; part < PartCount(); ++part)
        if (!MaterialOf(part))
            throw std::runtime_error(fmt::format("part {} of '{}' has no material", part, Mesh->Name));
}

}  // namespace vx
