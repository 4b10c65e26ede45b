/*
 * Lets renderers share materials until one asks for copies of its own, and keeps the list of
 * running renderers. A renderer enters the list when enabled and leaves it when disabled, with
 * `slot` as its index there, so both take constant time.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Gpu.h"

namespace vx {
namespace {

[[clang::no_destroy]] std::vector<Renderer*> runningRenderers;

}  // namespace

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    // Materials already in `owned` stay as they are, so repeated calls copy just what was assigned
    // since the last one. Null entries stay null.
    for (Ref<Material>& material : Materials)
        if (material && std::ranges::count(owned, material) == 0) material = material->Copy();
    owned = Materials;
    return Materials;
}

Ref<Material> Renderer::OwnMaterial() {
    return Materials.empty() ? nullptr : OwnMaterials().front();
}

Material* Renderer::MaterialOf(size_t part) const {
    // With two materials, parts 0 and 1 get their own and part 5 gets the second.
    return Materials.empty() ? nullptr : Materials[std::min(part, Materials.size() - 1)].Get();
}

void Renderer::Prewarm(size_t /*part*/, const Material& material) {
    // What streams its corners has the quads' layout.
    const std::array<Vertex, 4> nothing{};
    Gpu::DrawQuads(nothing, material);
}

std::span<Renderer* const> Renderer::All() {
    return runningRenderers;
}

void Renderer::OnEnable() {
    slot = runningRenderers.size();
    runningRenderers.push_back(this);
}

void Renderer::OnDisable() {
    // The last renderer moves into the gap and learns its new slot before the list shrinks. If
    // this one is the last, it just overwrites itself.
    runningRenderers[slot] = runningRenderers.back();
    runningRenderers[slot]->slot = slot;
    runningRenderers.pop_back();
}

void Renderer::OnCloned(const Component& original) {
    if (!static_cast<const Renderer&>(original).owned.empty()) OwnMaterials();
}

}  // namespace vx
