/*
 * Makes a GL object on first request and deletes it while its context is still current. Get stamps
 * each name with the count of contexts so far, so once ForgetAll has raised that count, the old
 * name no longer counts and the next Get makes a new object.
 */
#include "engine/render/gpu/GlName.h"

#include <GLES3/gl3.h>

#include "engine/render/Gpu.h"

namespace vx {

unsigned GlName::Get() {
    if (Exists()) return name;
    Gpu::EnsureContext();
    // A name left from an earlier context is dropped undeleted, since its number may mean another
    // object in this one.
    name = 0;
    // Read only after EnsureContext, which may itself raise the count through ForgetAll.
    context = currentContext;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Sampler: glGenSamplers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void GlName::Reset() {
    // A context that has gone took its objects with it.
    if (Exists() && Gpu::HasContext()) {
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
            case Kind::Sampler: glDeleteSamplers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }
    name = 0;
}

}  // namespace vx
