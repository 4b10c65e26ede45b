/// Immediate drawing: all that the cameras, the post effects and the interface need of GL. With no window, the first
/// call that needs a context makes one that has no display.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "base/Math.h"
#include "engine/render/Mesh.h"

namespace vx {

class RenderTexture;
class Shader;
class Texture;

/// One input of a shader that declares its own. They take the locations 0, 1, 2… in order.
struct VertexAttribute {
    size_t Offset = 0;
    int Components = 4;
    bool IsBytes = false;  ///< Bytes that stand for 0..1, in place of floats.
};

namespace Gpu {

bool HasContext();
/// Throws, in one sentence, when the machine has no OpenGL ES 3.
void EnsureContext();
/// The window says that its context is current, and that it is about to go.
void BeginWindowContext();
void EndWindowContext();
/// Whether the pixels are filled by the CPU, where full-screen passes and multisampling cost dearly.
bool IsSoftware();
/// How many four-number uniforms a vertex shader may have; none is known before there is a context.
int VertexUniformVectors();

/// Null is the screen. Ends any scissor.
void SetTarget(const Ref<RenderTexture>& target);
Vec2 TargetSize();
/// Textures are drawn upside down, so that their first row is the top one. The shaders' helpers see to it.
bool IsTargetFlipped();
/// While set, "the screen" is this texture. Gives the one that it replaces.
Ref<RenderTexture> RedirectScreen(Ref<RenderTexture> target);
/// In pixels from the bottom left.
void SetScissor(std::optional<Rect> area);
/// Draws, and clears, only in a part of the target, in pixels from the bottom left, as if it were the whole of it,
/// until the target is set again.
void SetViewport(const Rect& area);
void Clear(std::optional<Color> color, bool depth);
/// Sets the alpha of the whole target to 1.
void MakeOpaque();

/// Draws every pass of the material's shader, or of the one that stands in for it.
void DrawMesh(Mesh& mesh, size_t part, const Material& material, const Mat4& toWorld, Shader* standIn = nullptr);
/// Draws one triangle of the part shrunk to a point, which fills no pixel: drivers finish a shader only at a draw, for
/// the vertices' layout, the material's state and textures and the target that they meet there.
void Prewarm(Mesh& mesh, size_t part, const Material& material);
/// Four corners in order round each quad, in world space.
void DrawQuads(std::span<const Vertex> corners, const Material& material, Shader* standIn = nullptr);
/// The same with vertices of any form, for a shader with "#pragma attributes own".
void DrawQuads(std::span<const std::byte> corners, size_t stride, std::span<const VertexAttribute> layout,
               const Material& material);

/// Stretches a texture over a whole target, which stays the current one. Null is the screen.
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target);
/// The same over a part of it, as `SetViewport` gives it.
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, const Rect& area);
/// The same through one pass of a material, which gets the source as "_MainTex" and its pixel size, as
/// (1 / width, 1 / height, width, height), as "_MainTexSize".
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, Material& material, size_t pass = 0);

/// Waits until all has been drawn.
void Finish();

struct Counts {
    int Draws = 0;
    int Triangles = 0;
};
/// Since the frame's drawing began, or since they were last set to zero.
Counts& Drawn();

}  // namespace Gpu
}  // namespace vx
