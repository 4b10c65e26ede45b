/// Hands the canvas's draw list to the GPU. One hooks itself into the drawing of every frame.
#pragma once

#include "base/Object.h"
#include "engine/gui/draw/DrawList.h"

namespace vx {

class Canvas;
class Material;
class PatchedTexture;

class CanvasRenderer {
public:
    CanvasRenderer();

    /// Draws over the current target, and blacks out the bars beside the canvas.
    void Draw(Canvas& canvas);
    /// Empties the sprite atlas and frees its pages. What is still shown enters it again at the next draw.
    void ForgetSprites();

private:
    void UploadAtlases();
    void DrawBatch(const vx::DrawBatch& batch);
    void DrawBars(const Rect& canvasArea);

    DrawList list;
    Ref<Material> material;
    Ref<Texture> glyphs;
    std::vector<Ref<PatchedTexture>> pages;
};

}  // namespace vx
