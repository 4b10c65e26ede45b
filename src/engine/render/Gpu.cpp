/*
 * Issues the OpenGL ES calls for targets, clearing, render state and drawing, around one shared
 * state. `SetTarget` has to come first, since the viewport, the scissor and the winding depend on
 * the target's size and kind. Meshes and quads meet in `DrawPasses`, which picks the shader's
 * passes by keyword, while blits send one chosen pass straight to `DrawPass`. Quads are streamed
 * through one vertex buffer, with an index buffer that grows as needed.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include "base/ProcessWide.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/VertexLayout.h"

namespace vx {
namespace {

// The positions are clip coordinates already, so no matrix is applied.
constexpr const char* copyShader = R"(
#pragma pass Copy cull=none depthTest=false
uniform sampler2D _MainTex;
VARYING vec2 uv;
#ifdef VERTEX
void main() { uv = aUv; gl_Position = vec4(aPosition, 1.0); }
#else
void main() { fragColor = texture(_MainTex, uv); }
#endif)";

struct GpuState {
    // Null means the real screen.
    Ref<RenderTexture> Target;
    // What `SetTarget` binds when it is asked for the screen; null when nothing stands in.
    Ref<RenderTexture> ScreenStandIn;
    Vec2 TargetSize;
    // Whether the model matrix set last mirrors. `SetRenderState` reads it, so `SetModel` must run
    // before a pass is drawn.
    bool IsMirrored = false;
    Gpu::Counts Drawn;
    GlName StreamArray{GlName::Kind::VertexArray};
    GlName StreamVertices{GlName::Kind::Buffer};
    GlName StreamIndices{GlName::Kind::Buffer};
    // How many quads the contents of `StreamIndices` cover.
    size_t IndexedQuads = 0;
    size_t WaitingTriangles = 0;
    Ref<Material> Copy;
};

[[clang::no_destroy]] GpuState state;
// The state is never destroyed, so it has to be released here. The quad count must fall to 0 along
// with the buffer, or `IndexQuads` would take a new, empty buffer for a filled one.
[[maybe_unused]] const bool isKept = ProcessWide::OnReset([] {
    state.Target = state.ScreenStandIn = nullptr;
    state.TargetSize = {};
    state.IsMirrored = false;
    state.Drawn = {};
    for (GlName* name : {&state.StreamArray, &state.StreamVertices, &state.StreamIndices}) name->Reset();
    state.IndexedQuads = state.WaitingTriangles = 0;
    state.Copy = nullptr;
});

void Switch(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

/// Alpha keeps count of coverage, so that a picture drawn on a clear background comes out premultiplied.
void SetBlending(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Off);
    switch (mode) {
        case BlendMode::Off: break;
        case BlendMode::Alpha:
            // Alpha adds up as coverage: 0.5 over an empty picture gives 0.5, and another 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // This mode and the two below keep the target's alpha, as they change light and not
        // coverage.
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Screen: glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

// The material's choice wins over the pass's, and that over the fallback. Each state is set anew
// for every pass, so nothing carries over from the one before.
void SetRenderState(const RenderState& pass, const RenderState& material) {
    auto choose = [&]<class T>(std::optional<T> RenderState::* member, T fallback) {
        return (material.*member).value_or((pass.*member).value_or(fallback));
    };
    BlendMode blend = choose(&RenderState::Blend, BlendMode::Off);
    SetBlending(blend);
    CullMode cull = choose(&RenderState::Cull, CullMode::Back);
    Switch(GL_CULL_FACE, cull != CullMode::None);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Front faces are clockwise. A mirrored model or a flipped target reverses that, and both
    // together cancel out.
    glFrontFace(state.IsMirrored == Gpu::IsTargetFlipped() ? GL_CW : GL_CCW);
    Switch(GL_DEPTH_TEST, choose(&RenderState::DepthTest, true));
    // Blended passes write no depth unless told to, so that they do not hide what is drawn behind
    // them later.
    glDepthMask(choose(&RenderState::DepthWrite, blend == BlendMode::Off));
    bool color = choose(&RenderState::ColorWrite, true);
    glColorMask(color, color, color, color);
    float bias = choose(&RenderState::DepthBias, 0.0f);
    Switch(GL_POLYGON_OFFSET_FILL, bias != 0);
    // The sign is turned, so a positive bias pulls the surface towards the viewer.
    glPolygonOffset(-bias, -bias);
}

void SetModel(const Mat4& toWorld) {
    static const PropertyId model("uModel");
    ShaderGlobals().SetMatrix(model, toWorld);
    // The triple product of the axes is the determinant: a scale of (-1, 1, 1) gives -1, which is
    // mirrored.
    state.IsMirrored = glm::dot(glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1])), Vec3(toWorld[2])) < 0;
}

Keywords KeywordsOf(const Material& material) {
    return material.EnabledKeywords() | ShaderGlobals().EnabledKeywords();
}

/// A software rasteriser sorts triangles on this thread, and its own threads fill no pixel until they are handed over.
/// Handing them over in batches lets the two work side by side.
void KeepRasteriserBusy(size_t triangles) {
    constexpr size_t Batch = 4000;
    state.WaitingTriangles += triangles;
    // Three draws of 1500 triangles reach 4500 at the third, which flushes and starts again from
    // 0.
    if (state.WaitingTriangles < Batch || !Gpu::IsSoftware()) return;
    state.WaitingTriangles = 0;
    glFlush();
}

// Expects the vertex array to be bound and the model to be set. With no program it draws and
// counts nothing.
void DrawPass(Shader& shader, size_t pass, const Material& material, const RenderState& overrides, MeshPart range) {
    Program* program = shader.ProgramFor(pass, KeywordsOf(material));
    if (!program) return;
    program->Use(material, shader.Defaults());
    SetRenderState(shader.Passes()[pass].State, overrides);
    // The offset is in bytes: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.IndexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.FirstIndex * sizeof(uint32_t)));
    ++state.Drawn.Draws;
    state.Drawn.Triangles += static_cast<int>(range.IndexCount / 3);
    KeepRasteriserBusy(range.IndexCount / 3);
}

void DrawPasses(const Material& material, Shader* standIn, MeshPart range) {
    Shader& shader = standIn ? *standIn : *material.GetShader();
    Keywords keywords = KeywordsOf(material);
    for (size_t index = 0; index < shader.Passes().size(); ++index) {
        const ShaderPass& pass = shader.Passes()[index];
        if ((keywords & pass.Needs) == pass.Needs && (keywords & pass.Shuns).none())
            DrawPass(shader, index, material, standIn ? RenderState() : material.State, range);
    }
}

void IndexQuads(size_t quads) {
    if (quads <= state.IndexedQuads) return;
    // Grows to twice the need, so that slowly rising counts do not refill it each time: 10 quads
    // make room for 1024, and 1025 for 2050.
    state.IndexedQuads = std::max<size_t>(quads * 2, 1024);
    std::vector<uint32_t> indices;
    // Two triangles for every four corners: quad 2 gives 8, 9, 10 and 8, 10, 11.
    for (uint32_t quad = 0; quad < state.IndexedQuads; ++quad)
        for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(quad * 4 + corner);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state.StreamIndices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);
}

MeshPart Stream(std::span<const std::byte> corners, size_t stride, std::span<const VertexAttribute> layout) {
    // Corners that do not make up a whole quad are dropped: 10 give 2 quads.
    size_t quads = corners.size() / stride / 4;
    // Must come before `IndexQuads`, because the index buffer's binding is stored in the vertex
    // array that is bound.
    glBindVertexArray(state.StreamArray.Get());
    IndexQuads(quads);
    glBindBuffer(GL_ARRAY_BUFFER, state.StreamVertices.Get());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(corners), corners.data(), GL_STREAM_DRAW);
    SetVertexLayout(layout, stride);
    SetModel(Mat4(1));
    return {0, static_cast<uint32_t>(quads * 6)};
}

void StretchOverViewport(const Ref<Texture>& source, Material& material, size_t pass) {
    static const PropertyId mainTexture("_MainTex"), mainTextureSize("_MainTexSize");
    Vec2 size(source->Width(), source->Height());
    material.SetTexture(mainTexture, source);
    // For a picture of 512 by 256 this is (1/512, 1/256, 512, 256).
    material.SetVector(mainTextureSize, {1.0f / size, size});

    // Row 0 of a picture is its top. On the screen the top is at y = 1, but in a texture row 0
    // lies at y = -1, so the corners swap to keep the copy upright.
    float top = Gpu::IsTargetFlipped() ? -1 : 1;
    const std::array<Vertex, 4> corners{{{.Position = {-1, top, 0}, .Uv = {0, 0}},
                                         {.Position = {1, top, 0}, .Uv = {1, 0}},
                                         {.Position = {1, -top, 0}, .Uv = {1, 1}},
                                         {.Position = {-1, -top, 0}, .Uv = {0, 1}}}};
    RenderState flat = material.State;
    flat.Cull = CullMode::None;
    flat.DepthTest = false;
    // `Stream` runs before the body of `DrawPass`, so the corners and the identity model are in
    // place when it draws.
    DrawPass(*material.GetShader(), pass, material, flat,
             Stream(std::as_bytes(std::span(corners)), sizeof(Vertex), StandardLayout));
    material.SetTexture(mainTexture, nullptr);  // Or a borrowed source would never go back to its pool.
}

}  // namespace

void Gpu::SetTarget(const Ref<RenderTexture>& target) {
    EnsureContext();
    state.Target = target ? target : state.ScreenStandIn;
    // A scissor set for the previous target would cut this one, and clearing as well.
    glDisable(GL_SCISSOR_TEST);
    if (state.Target)
        state.Target->BindAsTarget();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    state.TargetSize = state.Target ? Vec2(state.Target->Width(), state.Target->Height()) : Screen::Size();
    glViewport(0, 0, static_cast<GLsizei>(state.TargetSize.x), static_cast<GLsizei>(state.TargetSize.y));
    static const PropertyId id("uTarget");
    // z tells shaders which way up the target is. It has to be read after the new target is
    // stored.
    ShaderGlobals().SetVector(id, {state.TargetSize, IsTargetFlipped() ? -1 : 1, 0});
}

Vec2 Gpu::TargetSize() {
    return state.TargetSize;
}

// Also true for the screen while a texture stands in for it.
bool Gpu::IsTargetFlipped() {
    return static_cast<bool>(state.Target);
}

Ref<RenderTexture> Gpu::RedirectScreen(Ref<RenderTexture> target) {
    return std::exchange(state.ScreenStandIn, std::move(target));
}

void Gpu::SetScissor(std::optional<Rect> area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    Rect visible = area->Intersection({0, 0, state.TargetSize.x, state.TargetSize.y});
    // Rounds the edges and not the size, so that neighbours meet without a gap: an area from 10.4
    // to 20.6 covers 10 to 21, and the next starts at 21.
    int left = RoundToInt(visible.x), right = RoundToInt(visible.Max().x);
    int bottom = RoundToInt(visible.y), top = RoundToInt(visible.Max().y);
    // Turned over in a texture: at a height of 600, an area from 100 to 150 starts at 600 - 150 =
    // 450.
    glScissor(left, IsTargetFlipped() ? RoundToInt(state.TargetSize.y) - top : bottom, right - left, top - bottom);
}

void Gpu::SetViewport(const Rect& area) {
    const int left = RoundToInt(area.x), bottom = RoundToInt(area.y);
    const int width = RoundToInt(area.width), height = RoundToInt(area.height);
    glViewport(left, IsTargetFlipped() ? RoundToInt(state.TargetSize.y) - bottom - height : bottom, width, height);
    // The viewport alone does not limit `glClear`, and the scissor does. Both last until
    // `SetTarget` resets them.
    SetScissor(area);
}

void Gpu::Clear(std::optional<Color> color, bool depth) {
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // The masks apply to `glClear` too, and the last pass may have left them off.
    glColorMask(true, true, true, true);
    glDepthMask(true);
    // Stencil goes with depth, since they share a buffer and clearing half of it means reading all of it.
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Gpu::MakeOpaque() {
    glClearColor(0, 0, 0, 1);
    // Only alpha is written, so the colours stay. The mask lasts until the next pass or `Clear`
    // sets it.
    glColorMask(false, false, false, true);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::DrawMesh(Mesh& mesh, size_t part, const Material& material, const Mat4& toWorld, Shader* standIn) {
    mesh.Bind();
    SetModel(toWorld);
    DrawPasses(material, standIn, mesh.Parts().at(part));
}

void Gpu::Prewarm(Mesh& mesh, size_t part, const Material& material) {
    MeshPart range = mesh.Parts().at(part);
    if (range.IndexCount < 3) return;
    mesh.Bind();
    Mat4 toOrigin(0);
    // All else being 0, every vertex lands on the origin: the triangle has no area and fills no
    // pixel, but its programs are used as in a real draw.
    toOrigin[3][3] = 1;
    SetModel(toOrigin);
    DrawPasses(material, nullptr, {range.FirstIndex, 3});
}

void Gpu::DrawQuads(std::span<const Vertex> corners, const Material& material, Shader* standIn) {
    if (!corners.empty()) DrawPasses(material, standIn, Stream(std::as_bytes(corners), sizeof(Vertex), StandardLayout));
}

void Gpu::DrawQuads(std::span<const std::byte> corners, size_t stride, std::span<const VertexAttribute> layout,
                    const Material& material) {
    if (!corners.empty()) DrawPasses(material, nullptr, Stream(corners, stride, layout));
}

void Gpu::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target) {
    if (!state.Copy) state.Copy = Material::Create(Shader::FromText("copy", copyShader));
    Blit(source, target, *state.Copy);
}

void Gpu::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, const Rect& area) {
    if (!state.Copy) state.Copy = Material::Create(Shader::FromText("copy", copyShader));
    SetTarget(target);
    // Has to follow `SetTarget`, which sets the viewport to the whole target.
    SetViewport(area);
    StretchOverViewport(source, *state.Copy, 0);
}

// The pass is drawn whatever keywords it needs or shuns.
void Gpu::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, Material& material, size_t pass) {
    SetTarget(target);
    StretchOverViewport(source, material, pass);
}

void Gpu::Finish() {
    if (HasContext()) glFinish();
}

// The totals run on until a caller changes them through this reference or the process-wide reset
// clears them.
Gpu::Counts& Gpu::Drawn() {
    return state.Drawn;
}

}  // namespace vx
