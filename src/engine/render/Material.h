/// A shader with values, keywords and state of its own.
#pragma once

#include "engine/render/Shader.h"

namespace vx {

/// A loaded one is shared by all that use it: change a `Copy`, or a renderer's `OwnMaterial`.
class Material : public Object, public ShaderValues {
public:
    static constexpr std::string_view Extension = ".mat";
    static Ref<Material> Load(const AssetFile& file);
    static Ref<Material> Create(Ref<Shader> shader);
    Ref<Material> Copy() const { return MakeRef<Material>(*this); }

    std::string Name;
    RenderState State;

    const Ref<Shader>& GetShader() const { return shader; }
    void SetShader(Ref<Shader> value);
    /// Lower queues are drawn first; see `RenderQueue`.
    int Queue() const;
    void SetQueue(int value) { queue = value; }

private:
    Ref<Shader> shader;
    std::optional<int> queue;
};

}  // namespace vx
