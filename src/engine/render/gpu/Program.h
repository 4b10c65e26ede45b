/// One linked variant of a shader, and the feeding of its uniforms.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/gpu/GlName.h"

namespace vx {

class Program {
public:
    /// Throws a `std::runtime_error` with the driver's log.
    Program(const std::string& vertexSource, const std::string& fragmentSource, const Shader& shader);

    void Use(const ShaderValues& material, const ShaderValues& defaults);
    /// Uploads the textures that the shader globals hold for this variant's samplers, which may have been set only
    /// after it was warmed, so that they do not wait until its first draw.
    void UploadGlobalTextures();
    /// The `Shader::Frame` of the latest `Use`, and of the latest while warming; 0 for none.
    uint64_t LastFrame() const { return lastFrame; }
    uint64_t WarmedFrame() const { return warmedFrame; }

private:
    struct Uniform {
        PropertyId Id;
        int Location;
        unsigned Type;
        int Count;
        /// What GL has, which starts as zero.
        ShaderValue Sent;
    };

    struct Sampler {
        PropertyId Id;
        bool IsCube;
        bool Mipmaps;
        unsigned State;
        Ref<Texture> Fallback;
    };

    void FindUniforms(const Shader& shader);
    static void Send(Uniform& uniform, const ShaderValue& value);

    GlName name{GlName::Kind::Program};
    std::vector<Uniform> uniforms;
    /// Each has the texture unit of its index.
    std::vector<Sampler> samplers;
    uint64_t lastFrame = 0;
    uint64_t warmedFrame = 0;
};

}  // namespace vx
