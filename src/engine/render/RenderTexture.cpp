/*
 * Manages textures that can be drawn into, and a pool that lends them out. GL objects are made
 * late, by `Allocate`, on the first use as a target or source. With multisampling, drawing goes to
 * a separate framebuffer, and `Resolve` copies the result to the flat texture before it is bound
 * or read. `isResolved` tells whether the flat texture is up to date.
 */
#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"

namespace vx {
namespace {

// Not destroyed at exit, when the GL context may already be gone.
[[clang::no_destroy]] std::vector<Ref<RenderTexture>> pool;

bool IsFree(const Ref<RenderTexture>& pooled) {
    // A count of one means that only the pool holds it; a borrower gives it back by dropping its
    // reference.
    return pooled.Shared().use_count() == 1;
}

/// Puts back the target and its scissor, for work that happens in the middle of a draw.
class KeepTarget {
public:
    KeepTarget() {
        Gpu::EnsureContext();
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        hadScissor = glIsEnabled(GL_SCISSOR_TEST);
        // Clears and framebuffer blits obey the scissor, and would otherwise miss what lies
        // outside it.
        glDisable(GL_SCISSOR_TEST);
    }
    KeepTarget(const KeepTarget&) = delete;
    KeepTarget& operator=(const KeepTarget&) = delete;
    ~KeepTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        if (hadScissor) glEnable(GL_SCISSOR_TEST);
    }

private:
    GLint framebuffer = 0;
    bool hadScissor = false;
};

}  // namespace

Ref<RenderTexture> RenderTexture::Create(int width, int height, TargetFormat format) {
    auto texture = MakeRef<RenderTexture>();
    // GL has no use for a target without pixels, so each side is at least 1.
    texture->width = std::max(width, 1);
    texture->height = std::max(height, 1);
    texture->format = format;
    return texture;
}

Ref<RenderTexture> RenderTexture::Borrow(int width, int height, TargetFormat format) {
    auto fits = [&](const Ref<RenderTexture>& pooled) {
        return IsFree(pooled) && pooled->width == std::max(width, 1) && pooled->height == std::max(height, 1) &&
               pooled->format == format;
    };
    auto found = std::ranges::find_if(pool, fits);
    // One taken from the pool still shows what was last drawn into it, so the borrower has to
    // clear or cover it.
    Ref<RenderTexture> texture = found != pool.end() ? *found : pool.emplace_back(Create(width, height, format));
    texture->idleFrames = 0;
    return texture;
}

void RenderTexture::TrimPool() {
    // Long enough for an effect that comes and goes; sooner when a window being resized leaves a trail of sizes.
    constexpr size_t usualCount = 16;
    // Each call counts as one frame. With 16 textures or fewer, one goes at its 601st idle call;
    // with 17, at its third.
    int patience = pool.size() > usualCount ? 2 : 600;
    for (const auto& pooled : pool) pooled->idleFrames += IsFree(pooled) ? 1 : 0;
    std::erase_if(pool, [&](const Ref<RenderTexture>& pooled) { return pooled->idleFrames > patience; });
}

void RenderTexture::Allocate() {
    if (framebuffer.Exists()) return;
    KeepTarget keep;
    glBindTexture(GL_TEXTURE_2D, flat.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, flat.Get(), 0);

    // Stays 0 unless several samples are asked for, which gives ordinary storage. A wish for 8
    // where the machine allows 4 gives 4.
    GLint samples = 0;
    if (format.Samples > 1) glGetIntegerv(GL_MAX_SAMPLES, &samples);
    samples = std::min(samples, format.Samples);
    auto attach = [&](GlName& buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
    };
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer.Get());
        attach(sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        // The clear below reaches only the sampled framebuffer, so the flat texture still needs a
        // resolve.
        isResolved = false;
    }
    // Goes to whichever framebuffer was bound last, the sampled one if there is one, with the same
    // sample count as its colour.
    if (format.Depth) attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    Gpu::Clear(Color::Clear, true);
}

void RenderTexture::BindAsTarget() {
    // Comes first, since the next line asks for a framebuffer that only this call makes.
    Allocate();
    isResolved = !sampledFramebuffer.Exists();
    // Drawing makes earlier mipmaps stale.
    flatHasMipmaps = false;
    glBindFramebuffer(GL_FRAMEBUFFER, isResolved ? framebuffer.Get() : sampledFramebuffer.Get());
}

void RenderTexture::Resolve() {
    Allocate();
    // Marks it as done and leaves if it already was, so repeated reads cost one copy per round of
    // drawing.
    if (std::exchange(isResolved, true)) return;
    KeepTarget keep;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Get());
    // A multisampled source requires equal rectangles, so nothing is scaled here.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::Bind(bool asCube, bool withMipmaps) {
    Resolve();
    Texture::Bind(asCube, withMipmaps);
}

Bitmap RenderTexture::ReadPixels() {
    // Pixels cannot be read straight from a multisampled framebuffer.
    Resolve();
    KeepTarget keep;
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Get());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    return bitmap;
}

}  // namespace vx
