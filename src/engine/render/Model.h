/// A binary glTF file: its meshes and its tree of nodes, turned into our left-handed space.
#pragma once

#include "engine/render/Mesh.h"

namespace vx {

class SceneObject;

class Model : public Object {
public:
    static constexpr std::string_view Extension = ".glb";
    static Ref<Model> Load(const AssetFile& file);

    struct Node {
        std::string Name;
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale{1};
        Ref<vx::Mesh> Mesh;
        std::vector<Node> Children;
    };

    std::vector<Ref<Mesh>> Meshes;
    std::vector<Node> Nodes;

    /// Makes the nodes under an object. They are drawn with the given material, or with none with their meshes' own.
    void AddTo(SceneObject& parent, const Ref<Material>& material = nullptr) const;
};

}  // namespace vx
