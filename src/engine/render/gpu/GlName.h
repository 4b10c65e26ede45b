/// Owns one GL object, which is made when first asked for. An object of a context that has gone counts as never made.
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

    bool Exists() const { return name != 0 && context == currentContext; }
    /// 0 while it has not been made.
    unsigned Existing() const { return Exists() ? name : 0; }
    unsigned Get();
    void Reset();

    /// A new context has none of the objects that were made before it.
    static void ForgetAll() { ++currentContext; }

private:
    static inline unsigned currentContext = 0;

    Kind kind;
    unsigned name = 0;
    unsigned context = 0;
};

}  // namespace vx
