/*
 * Draws the canvas over each frame. Canvas code fills a draw list, which may add glyphs and
 * sprites to the two atlases on the CPU side; what they gained is then copied to textures, and the
 * batches are drawn in list order, before the bars beside the canvas are blacked out. The textures
 * in `pages` mirror the pages of `list.Sprites` by index, so both must be emptied together.
 */
#include "engine/gui/draw/CanvasRenderer.h"

#include "engine/assets/Bundle.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/draw/AtlasPages.h"
#include "engine/render/Gpu.h"
#include "engine/render/Material.h"
#include "engine/render/PatchedTexture.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"

namespace vx {
namespace {

// The first attribute reads four floats and so takes in `Uv` as well, which must stay right behind
// `Position`.
constexpr VertexAttribute VertexLayout[] = {
    {offsetof(GuiVertex, Position), 4},
    {offsetof(GuiVertex, Local), 2},
    {offsetof(GuiVertex, Shape), 4},
    {offsetof(GuiVertex, Tint), 4, true},
    {offsetof(GuiVertex, BorderTint), 4, true},
};

// No destructor runs for this at exit; the quit hook below frees it.
[[clang::no_destroy]] std::unique_ptr<CanvasRenderer> renderer;

// Runs during static initialisation, so nothing else has to call the renderer into being.
[[maybe_unused]] const bool hooked = [] {
    Rendering::OnOverlay().Add([] {
        const Ref<Canvas> canvas = Canvas::Existing();
        if (canvas && !renderer) renderer = std::make_unique<CanvasRenderer>();
        if (canvas) renderer->Draw(*canvas);
    });
    Scenes::OnUnloaded().Add([] {
        if (renderer) renderer->ForgetSprites();
    });
    Loop::OnQuit().Add([] { renderer.reset(); });
    return true;
}();

}  // namespace

CanvasRenderer::CanvasRenderer()
    : material(Material::Create(Assets::Load<Shader>("shaders/interface.glsl"))),
      glyphs(Texture::CreateMask(GlyphAtlas::Side, GlyphAtlas::Side)) {}

void CanvasRenderer::Draw(Canvas& canvas) {
    // A restart of the sprite atlas adds one to its count, so comparing sums before and after
    // painting shows it.
    const auto generations = [this] { return list.Glyphs.Generation() + list.Sprites.Generation(); };
    const int before = generations();
    canvas.Paint(list);
    // An atlas that filled up and started afresh has voided what was painted until then.
    if (generations() != before) canvas.Paint(list);

    // Painting is what adds atlas entries, and the batches sample them, so the upload has to stand
    // between the two.
    UploadAtlases();
    for (const vx::DrawBatch& batch : list.Batches()) DrawBatch(batch);
    DrawBars(canvas.PixelArea());
    Gpu::SetScissor(std::nullopt);
}

void CanvasRenderer::ForgetSprites() {
    list.Sprites = {};
    pages.clear();
}

void CanvasRenderer::UploadAtlases() {
    // The rows are half open: 10 to 14 means four rows, starting at element 10 * Side.
    if (const auto [first, end] = list.Glyphs.TakeChangedRows(); first < end) {
        constexpr size_t Row = GlyphAtlas::Side;
        glyphs->UpdateRows(first, list.Glyphs.Pixels().subspan(first * Row, (end - first) * Row));
    }
    for (SpriteAtlas::Upload& upload : list.Sprites.TakeUploads()) {
        // Pages are made in order up to the one asked for, since the height depends on the index.
        while (pages.size() <= size_t(upload.Page)) {
            const int height = AtlasPageHeight(int(pages.size()));
            pages.push_back(MakeRef<PatchedTexture>(SpriteAtlas::Side, height, SpriteAtlas::Levels));
        }
        pages[size_t(upload.Page)]->Patch(upload.X, upload.Y, std::move(upload.Mipmaps));
    }
}

void CanvasRenderer::DrawBatch(const vx::DrawBatch& batch) {
    static const PropertyId mainTexture("_MainTex"), atlas("_Atlas"), clip("_Clip"), fadeRate("_FadeRate");
    const auto& [brush, page, ownTexture] = batch.Paint;
    const auto& [area, fade] = batch.Clip;
    if (batch.Quads.empty() || area.IsEmpty()) return;

    material->SetKeyword("PLATE", brush == Brush::Plate);
    material->SetKeyword("GLYPH", brush == Brush::Glyph);
    material->SetKeyword("PICTURE", brush == Brush::Picture);
    material->SetKeyword("OWN_TEXTURE", ownTexture != nullptr);
    material->SetKeyword("FADE", fade != Vec4());
    // Every batch without a texture of its own binds the glyph atlas here, whatever its brush.
    material->SetTexture(mainTexture, ownTexture ? Ref(ownTexture) : glyphs);
    if (brush == Brush::Picture && !ownTexture) material->SetTexture(atlas, pages[size_t(page)]);
    material->SetVector(clip, {area.Min(), area.Max()});
    // The floor keeps a side without fade from dividing by zero: 20 pixels give a rate of 0.05,
    // none gives 100.
    material->SetVector(fadeRate, 1.f / glm::max(fade, 0.01f));

    Gpu::SetScissor(Rect::FromMinMax(glm::round(area.Min()), glm::round(area.Max())));
    Gpu::DrawQuads(std::as_bytes(std::span(batch.Quads)), sizeof(GuiVertex), VertexLayout, *material);
}

void CanvasRenderer::DrawBars(const Rect& canvasArea) {
    const Vec2 screen = Gpu::TargetSize();
    const Vec2 min = canvasArea.Min(), max = canvasArea.Max();
    // Left, bottom, right and top. A canvas from x = 240 to 1680 on a 1920 wide screen of its own
    // height leaves two bars of 240; the other two are empty.
    for (const Rect& bar : {Rect{0, 0, min.x, screen.y}, Rect{0, 0, screen.x, min.y},
                            Rect::FromMinMax({max.x, 0}, screen), Rect::FromMinMax({0, max.y}, screen)}) {
        if (bar.IsEmpty()) continue;
        Gpu::SetScissor(bar);
        Gpu::Clear(Color::Black, false);
    }
}

}  // namespace vx
