/// Draws a mesh at its object.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace vx {

/// In a template, one that names no materials takes those of its mesh.
class MeshRenderer : public Renderer {
public:
    Ref<vx::Mesh> Mesh;
    /// In the object's own space; takes the place of the mesh's bounds.
    std::optional<Bounds> LocalBounds;

    /// Gives `target` a renderer whose one mesh holds all of the sources' as they stand, with a part for each
    /// material, drawn at any distance at which one of them is. The sources stay as they are.
    static Ref<MeshRenderer> Combine(std::span<const Ref<MeshRenderer>> sources, SceneObject& target);

    Bounds WorldBounds() const override;
    size_t PartCount() const override;
    void Draw(size_t part, const Material& material, const Viewpoint& view) override;
    void Upload() override;
    void Prewarm(size_t part, const Material& material) override;
    void OnLoaded() override;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (Mesh, LocalBounds), (), ())
};

}  // namespace vx
