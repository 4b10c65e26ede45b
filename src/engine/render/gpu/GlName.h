/// Owns one GL object, which is made when first asked for.
#pragma once

#include <cstdint>

namespace vx {

class GlName {
public:
    enum class Kind : uint8_t { Texture, Framebuffer, Renderbuffer, Buffer, VertexArray, Sampler, Program };

    explicit GlName(Kind kind) : kind(kind) {}
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Reset(); }

    bool Exists() const { return name != 0; }
    /// 0 while it has not been made.
    unsigned Existing() const { return name; }
    unsigned Get();
    void Reset();

private:
    Kind kind;
    unsigned name = 0;
};

}  // namespace vx
