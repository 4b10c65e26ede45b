/// A frame of the interface as quads in pixels, gathered into as few draws as its overlaps allow. No GL in here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Math.h"
#include "engine/gui/draw/SpriteAtlas.h"
#include "engine/gui/text/GlyphAtlas.h"

namespace vx {

class Texture;

/// Each has its own shader, because a software rasteriser pays for every branch of a common one.
enum class Brush : uint8_t { Flat, Plate, Glyph, Picture };

/// Colours are premultiplied.
struct GuiVertex {
    Vec2 Position;
    Vec2 Uv;     ///< A plate keeps the sharpness of its edge in x.
    Vec2 Local;  ///< Pixels from the centre of the shape.
    Vec4 Shape;  ///< Half width, half height, radius; then a plate's border width or a picture's saturation.
    Color32 Tint;
    Color32 BorderTint;
};

/// Corners in order round the quad.
using GuiQuad = std::array<GuiVertex, 4>;

struct ClipRegion {
    Rect Area;
    Vec4 Fade;  ///< Pixels over which things fade out towards the left, bottom, right and top edge.

    bool operator==(const ClipRegion&) const = default;
};

/// What a draw paints with. A picture comes from a texture of its own, or else from a page of the sprite atlas.
struct Paint {
    vx::Brush Brush = Brush::Flat;
    int Page = 0;
    Texture* OwnTexture = nullptr;

    bool operator==(const Paint&) const = default;
};

struct DrawBatch {
    vx::Paint Paint;
    ClipRegion Clip;
    std::vector<GuiQuad> Quads;
};

class DrawList {
public:
    void Reset(Vec2 targetSize);

    /// Where to append quads that stay within `bounds`: the earliest batch of their kind that is not drawn before
    /// anything that they cover. The reference holds until the next call.
    std::vector<GuiQuad>& QuadsFor(const Paint& paint, const ClipRegion& clip, const Rect& bounds);

    std::span<const DrawBatch> Batches() const { return {batches.data(), used}; }

    GlyphAtlas Glyphs;
    SpriteAtlas Sprites;

private:
    static constexpr int Columns = 160;
    static constexpr int Rows = 90;

    /// For each cell of a coarse grid, the last batch that draws in it.
    std::array<std::array<uint16_t, Columns>, Rows> topmost{};
    Vec2 cellsPerPixel;
    std::vector<DrawBatch> batches;
    size_t used = 0;
};

}  // namespace vx
