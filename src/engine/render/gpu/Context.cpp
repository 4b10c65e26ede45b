#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <stdexcept>
#include <string_view>

#include "base/ProcessWide.h"
#include "engine/render/Gpu.h"
#include "engine/render/gpu/GlName.h"

namespace vx {
namespace {

enum class Stage { NotStarted, Current, Ended };

Stage stage = Stage::NotStarted;
bool isSoftware = false;
int vertexUniformVectors = 0;
/// The context that is made when a picture is asked for without a window.
EGLDisplay offscreenDisplay = EGL_NO_DISPLAY;
EGLContext offscreenContext = EGL_NO_CONTEXT;

bool MakeOffscreenContext(EGLDisplay display) {
    constexpr EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
        return false;
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return false;
    offscreenDisplay = display;
    offscreenContext = context;
    return true;
}

/// Ends the offscreen context, and with it the driver's threads, so that the next picture starts with none as a new
/// process would, and a process forked meanwhile inherits no context that it cannot use.
[[maybe_unused]] const bool isKept = ProcessWide::OnReset([] {
    if (offscreenContext != EGL_NO_CONTEXT) {
        eglMakeCurrent(offscreenDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(offscreenDisplay, offscreenContext);
        eglTerminate(offscreenDisplay);
        offscreenDisplay = EGL_NO_DISPLAY;
        offscreenContext = EGL_NO_CONTEXT;
    }
    stage = Stage::NotStarted;
});

void Begin() {
    GlName::ForgetAll();
    stage = Stage::Current;
    const GLubyte* name = glGetString(GL_RENDERER);
    std::string_view renderer = name ? reinterpret_cast<const char*>(name) : "";
    isSoftware = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
    glGetIntegerv(GL_MAX_VERTEX_UNIFORM_VECTORS, &vertexUniformVectors);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

}  // namespace

bool Gpu::HasContext() {
    return stage == Stage::Current;
}

void Gpu::EnsureContext() {
    if (stage == Stage::Current) return;
    if (stage == Stage::Ended) throw std::logic_error("nothing can be drawn once the window has closed");
    if (!MakeOffscreenContext(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) &&
        !MakeOffscreenContext(eglGetDisplay(EGL_DEFAULT_DISPLAY)))
        throw std::runtime_error("Pictures need OpenGL ES 3, which this machine does not offer.");
    Begin();
}

void Gpu::BeginWindowContext() {
    Begin();
}

void Gpu::EndWindowContext() {
    stage = Stage::Ended;
}

bool Gpu::IsSoftware() {
    return !HasContext() || isSoftware;
}

int Gpu::VertexUniformVectors() {
    return HasContext() ? vertexUniformVectors : 0;
}

}  // namespace vx

/// Mesa's drivers lose a few bytes of their own for each shader, which the leak checker is not to hold against us.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\n";
}

#if __has_feature(address_sanitizer)
// The leak checker can tell the driver's leaks from ours only while the driver is still loaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
