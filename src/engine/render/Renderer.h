/// The base of every component that cameras draw. It is drawn while it is running.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vx {

/// The camera, as the things that turn to face it need it.
struct Viewpoint {
    Vec3 Position;
    Vec3 Right;
    Vec3 Up;
    Vec3 Forward;
    float FarClip = 0;
    Shader* StandIn = nullptr;
};

class Renderer : public Component {
public:
    /// One for each part; the last serves any further parts. They are shared with others until `OwnMaterials`.
    std::vector<Ref<Material>> Materials;
    /// It is drawn while the camera is at least and less than this far from its bounds.
    float MinDistance = 0;
    float MaxDistance = Infinity;
    /// For what a shader moves in ways that its bounds do not tell.
    bool NeverCulled = false;

    /// Replaces the shared materials by copies that only this renderer uses, once, and gives those.
    const std::vector<Ref<Material>>& OwnMaterials();
    /// The first of them; empty when there is none.
    Ref<Material> OwnMaterial();
    /// Null when there is none.
    Material* MaterialOf(size_t part) const;

    /// The running renderers, in no particular order.
    static std::span<Renderer* const> All();

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    virtual size_t PartCount() const { return 1; }
    virtual void Draw(size_t part, const Material& material, const Viewpoint& view) = 0;
    /// Uploads what it has besides its materials.
    virtual void Upload() {}
    /// Draws no pixel, but with what `Draw` would hand the driver for the part: see `Gpu::Prewarm`.
    virtual void Prewarm(size_t part, const Material& material);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Component& original) override;

private:
    std::vector<Ref<Material>> owned;
    size_t slot = 0;

    BOOST_DESCRIBE_CLASS(Renderer, (Component), (Materials, MinDistance, MaxDistance, NeverCulled), (), ())
};

}  // namespace vx
