/// What components draw with. Coordinates are the drawing element's own: canvas units from its pivot, y up.
#pragma once

#include <span>
#include <vector>

#include "engine/gui/draw/Affine.h"
#include "engine/gui/draw/DrawList.h"
#include "engine/gui/draw/PlateStyle.h"

namespace vx {

class Sprite;
struct TextBlock;

/// What an element hands down to its children.
struct PaintState {
    Affine ToPixels;
    ClipRegion Clip;
    float Alpha = 1;
    /// The colour of the texts and icons that name none; the plate that they stand on sets it.
    std::optional<Color> Ink;

    /// Scales about a point and then moves, for the eye only: layout and hit testing know nothing of it.
    void Displace(Vec2 offset, float scale, Vec2 about);
};

struct PictureCorner {
    Vec2 Position;
    Vec2 Uv;  ///< From (0, 0), the bottom left corner of the picture, to (1, 1).
};
using PictureQuad = std::array<PictureCorner, 4>;

/// Shows the part `uv` of a picture in `area`.
PictureQuad MakePictureQuad(const Rect& area, const Rect& uv = {0, 0, 1, 1});

struct PictureStyle {
    Color Tint = Color::White;
    float Saturation = 1;
    float Radius = 0;  ///< Rounds the corners of the picture's frame.
    bool Additive = false;
};

/// The glyphs of a text block as they lie in the atlas, kept between frames by whoever owns the block.
class GlyphCache {
public:
    void Clear() { pixelsPerUnit = 0; }

private:
    friend class Painter;
    struct Quad {
        Rect Area;
        Rect Uv;
        std::optional<Color> Tint;
    };
    std::vector<Quad> quads;
    Rect bounds;
    float pixelsPerUnit = 0;
    float shownScale = 0;
    int generation = 0;
};

class Painter {
public:
    Painter(DrawList& list, float pixelsPerUnit);

    PaintState State;

    void DrawPlate(const Rect& area, const PlateStyle& style);
    /// Any convex quad, with hard edges.
    void DrawQuad(const std::array<Vec2, 4>& corners, Color color);
    /// The quads must lie within `frame`.
    void DrawPicture(const Sprite& sprite, const Rect& frame, std::span<const PictureQuad> quads,
                     const PictureStyle& style);
    void DrawText(const TextBlock& block, Vec2 topLeft, Color color, GlyphCache& cache);

private:
    /// A plate or its glow, in pixels.
    struct Slab {
        Affine FromCentre;
        Vec2 Half;
        float Radius = 0;
        float Softness = 0;
        Gradient Fill;
        vx::Border Border;
    };

    Color32 Shade(Color color) const;
    GuiQuad SlabQuad(const Slab& slab, Vec2 min, Vec2 max) const;
    void DrawSlab(const Slab& slab, bool middleIsHidden);
    void Rasterise(const TextBlock& block, float scale, GlyphCache& cache);

    DrawList& list;
    float pixelsPerUnit;
};

}  // namespace vx
