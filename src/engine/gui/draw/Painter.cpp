/*
 * Turns plates, pictures, text and plain quads from an element's own units into pixel quads for
 * the draw list. Each draw maps its shape through `State`, drops it if it misses the clip area,
 * and only then asks the atlases for entries or the list for a batch. Plates become slabs,
 * measured in pixels from their centre, and a large slab is split into a middle and a rim. Text
 * keeps its glyph quads in a cache that is filled again when its scale or the glyph atlas changes.
 */
#include "engine/gui/draw/Painter.h"

#include <cmath>
#include <utility>

#include "engine/gui/Sprite.h"
#include "engine/gui/text/TextLayout.h"

namespace vx {
namespace {

/// Half the width, in pixels, over which a sharp edge fades.
constexpr float EdgeSoftness = 0.5f;
/// A blur fades from this share of its length inside the edge to as much outside.
constexpr float BlurReach = 0.9f;
// The share of a glow's softness by which its rectangle grows on each side.
constexpr float GlowSpread = 0.15f;
/// From this many pixels on, the middle of a plate is worth drawing apart with the cheapest shader.
constexpr float LargeArea = 60'000;
/// Larger text is placed on whole pixels.
constexpr float LargestPhasedSize = 44;
// In pixels; beyond this, glyphs are stretched instead of rasterised larger.
constexpr float LargestGlyphSize = 720;
constexpr float Tolerance = 1e-4f;

std::array<Vec2, 4> Corners(Vec2 min, Vec2 max) {
    return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
}

bool IsUpright(const Affine& transform) {
    return std::abs(transform.X.y) + std::abs(transform.Y.x) < Tolerance;
}

Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// Mixes premultiplied colours and divides the alpha out again, so a transparent end does not tint
// the blend. Halfway from opaque red to transparent black is full red at alpha 0.5, not a dark
// red.
Color ColorAt(const Gradient& gradient, float t) {
    if (gradient.From == gradient.To) return gradient.From;
    const Color mixed = Lerp(Premultiplied(gradient.From), Premultiplied(gradient.To), t);
    return mixed.a > 0 ? (mixed * (1 / mixed.a)).WithAlpha(mixed.a) : Color::Clear;
}

/// The most pixels on the screen that one of the sprite's own comes to cover, along either axis.
float DrawnScale(const Sprite& sprite, std::span<const PictureQuad> quads, Vec2 pixelsPerUnit) {
    float most = 0;
    for (const PictureQuad& quad : quads) {
        // Corners 1 and 3 are the neighbours of corner 0, one along each side. A 200 by 100 sprite
        // drawn at 50 by 50 gives 0.25 and 0.5, so the result is 0.5.
        for (size_t corner : {1, 3}) {
            const float own = glm::length((quad[corner].Uv - quad[0].Uv) * sprite.Size());
            const float drawn = glm::length((quad[corner].Position - quad[0].Position) * pixelsPerUnit);
            if (own > 0) most = std::max(most, drawn / own);
        }
    }
    return most;
}

}  // namespace

PictureQuad MakePictureQuad(const Rect& area, const Rect& uv) {
    const auto positions = Corners(area.Min(), area.Max());
    const auto shares = Corners(uv.Min(), uv.Max());
    return {
        {{positions[0], shares[0]}, {positions[1], shares[1]}, {positions[2], shares[2]}, {positions[3], shares[3]}}};
}

void PaintState::Displace(Vec2 offset, float scale, Vec2 about) {
    // Applied before the existing transform, so offset and point are in the element's own units. A
    // point p goes to p * scale + about * (1 - scale) + offset: at scale 2 about x = 10, 10 stays
    // at 20 - 10 = 10 and then moves by the offset.
    ToPixels = ToPixels * Affine{{scale, 0}, {0, scale}, offset + about * (1 - scale)};
}

Painter::Painter(DrawList& list, float pixelsPerUnit) : list(list), pixelsPerUnit(pixelsPerUnit) {}

Color32 Painter::Shade(Color color) const {
    const float alpha = color.a * State.Alpha;
    return Color32::From((color * alpha).WithAlpha(alpha));
}

void Painter::DrawPlate(const Rect& area, const PlateStyle& style) {
    const Affine& to = State.ToPixels;
    const Vec2 scale{glm::length(to.X), glm::length(to.Y)};
    if (area.IsEmpty() || scale.x * scale.y <= 0) return;
    // Border, radius and glow follow the smaller scale, so that corners stay round when the axes
    // are scaled unevenly.
    const float unit = std::min(scale.x, scale.y);

    // The axes are brought to unit length and the scale goes into the half size, so everything
    // inside a slab is measured in pixels.
    Slab slab{
        {to.X / scale.x, to.Y / scale.y, to(area.Center())}, area.Size() * scale / 2.f, 0, EdgeSoftness, style.Fill,
        {style.Border.Width * unit, style.Border.Tint}};
    // Edges of upright plates snap to whole pixels, and at least one pixel is kept: a line from
    // 10.1 to 10.4 becomes 10 to 11 rather than vanishing.
    if (IsUpright(to)) {
        const Vec2 min = glm::round(slab.FromCentre.Origin - slab.Half);
        const Vec2 max = glm::max(glm::round(slab.FromCentre.Origin + slab.Half), min + 1.f);
        slab.FromCentre.Origin = (min + max) / 2.f;
        slab.Half = (max - min) / 2.f;
    }
    slab.Radius = std::min({style.Radius * unit, slab.Half.x, slab.Half.y});
    // Taken before the skew leans the y axis, so that a shadow drops straight down.
    const Vec2 down = -slab.FromCentre.Y;
    // Only the sideways part changes, so the height stays: at 45 degrees a point 10 above the
    // centre moves 10 to the right.
    if (style.Skew != 0) slab.FromCentre.Y += slab.FromCentre.X * std::tan(style.Skew * Deg2Rad);

    if (style.Glow.Tint.a > 0 && style.Glow.Blur > 0) {
        Slab glow = slab;
        glow.FromCentre.Origin += down * (style.Glow.Drop * unit);
        // A blur of 20 at unit scale gives a softness of 18, 2.7 more half size and 9 more radius.
        glow.Softness = style.Glow.Blur * BlurReach * unit;
        glow.Half += glow.Softness * GlowSpread;
        glow.Radius = std::min({slab.Radius + glow.Softness / 2, glow.Half.x, glow.Half.y});
        glow.Fill = {style.Glow.Tint, style.Glow.Tint};
        glow.Border = {};
        // Drawn before the plate and therefore behind it; a fill that is opaque at both ends hides
        // the glow's middle.
        DrawSlab(glow, style.Fill.From.a >= 1 && style.Fill.To.a >= 1);
    }
    const bool filled = style.Fill.From.a > 0 || style.Fill.To.a > 0;
    if (filled || style.Border.Width > 0) DrawSlab(slab, !filled);
}

GuiQuad Painter::SlabQuad(const Slab& slab, Vec2 min, Vec2 max) const {
    const Gradient& fill = slab.Fill;
    // Shares of the whole slab, not of this quad, so that the middle and the rim agree on the
    // gradient. With a half size of 100, a quad from -80 to 80 gets 0.1 and 0.9. Vertical
    // gradients run downward while y goes up, hence the 1 - y.
    const Vec2 from = min / slab.Half / 2.f + 0.5f;
    const Vec2 to = max / slab.Half / 2.f + 0.5f;
    const Color32 atMin = Shade(ColorAt(fill, fill.Horizontal ? from.x : 1 - from.y));
    const Color32 atMax = Shade(ColorAt(fill, fill.Horizontal ? to.x : 1 - to.y));
    // In the order of `Corners`: bottom left, bottom right, top right, top left.
    const std::array tints{atMin, fill.Horizontal ? atMax : atMin, atMax, fill.Horizontal ? atMin : atMax};
    const bool bordered = slab.Border.Width > 0;
    const Color32 border = Shade(slab.Border.Tint);

    const auto corners = Corners(min, max);
    GuiQuad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {slab.FromCentre(corners[i]),
                   {0.5f / slab.Softness, 0},
                   corners[i],
                   {slab.Half.x, slab.Half.y, slab.Radius, slab.Border.Width},
                   tints[i],
                   bordered ? border : tints[i]};
    }
    return quad;
}

void Painter::DrawSlab(const Slab& slab, bool middleIsHidden) {
    const Vec2 outer = slab.Half + slab.Softness;
    const Rect bounds = slab.FromCentre.Around(Rect::FromMinMax(-outer, outer));
    if (!bounds.Overlaps(State.Clip.Area)) return;

    // Stays clear of the rounding, the border and the soft edge, with a pixel to spare, so the
    // flat shader suffices there. Half sizes 200 and 150 with radius 20 and softness 0.5 leave
    // 178.5 and 128.5, an area of about 91,700, which is split.
    const Vec2 inner = slab.Half - (std::max(slab.Radius, slab.Border.Width) + slab.Softness + 1);
    if (inner.x <= 0 || inner.y <= 0 || 4 * inner.x * inner.y < LargeArea) {
        list.QuadsFor({Brush::Plate}, State.Clip, bounds).push_back(SlabQuad(slab, -outer, outer));
        return;
    }

    if (!middleIsHidden) {
        const Rect middle = slab.FromCentre.Around(Rect::FromMinMax(-inner, inner));
        list.QuadsFor({Brush::Flat}, State.Clip, middle).push_back(SlabQuad(slab, -inner, inner));
    }
    // The rim shares its corners with the middle, so that no pixel between them is missed or drawn twice.
    const GuiQuad outside = SlabQuad(slab, -outer, outer);
    const GuiQuad inside = SlabQuad(slab, -inner, inner);
    // Asked for only after the middle has been added, because a call to `QuadsFor` ends the life
    // of the reference before it.
    auto& quads = list.QuadsFor({Brush::Plate}, State.Clip, bounds);
    for (size_t i = 0; i < 4; ++i) quads.push_back({outside[i], outside[(i + 1) % 4], inside[(i + 1) % 4], inside[i]});
}

void Painter::DrawQuad(const std::array<Vec2, 4>& corners, Color color) {
    GuiQuad quad;
    Vec2 min{Infinity}, max{-Infinity};
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i].Position = State.ToPixels(corners[i]);
        quad[i].Tint = Shade(color);
        min = glm::min(min, quad[i].Position);
        max = glm::max(max, quad[i].Position);
    }
    const Rect bounds = Rect::FromMinMax(min, max);
    if (bounds.Overlaps(State.Clip.Area)) list.QuadsFor({Brush::Flat}, State.Clip, bounds).push_back(quad);
}

void Painter::DrawPicture(const Sprite& sprite, const Rect& frame, std::span<const PictureQuad> quads,
                          const PictureStyle& style) {
    const Affine& to = State.ToPixels;
    const Rect bounds = to.Around(frame);
    // Done before the atlas is asked, so that a picture out of sight takes no room in it.
    if (!bounds.Overlaps(State.Clip.Area) || sprite.Size().x * sprite.Size().y <= 0) return;

    const Vec2 scale{glm::length(to.X), glm::length(to.Y)};
    // Without a radius the shape reaches past the frame, and so leaves the picture's own edge alone.
    const Vec2 half = frame.Size() * scale / 2.f + (style.Radius > 0 ? 0.f : 1.f);
    const Vec4 shape{half.x, half.y, std::min({style.Radius * scale.x, half.x, half.y}), style.Saturation};
    Color32 tint = Shade(style.Tint);
    // With premultiplied colours, zero alpha leaves what lies behind undimmed and the picture is
    // added to it.
    if (style.Additive) tint.a = 0;

    Paint paint{Brush::Picture, 0, sprite.GetTexture().Get()};
    // Picture coordinates start at the bottom and texture rows at the top, so the negative height
    // flips them.
    Rect uv{0, 1, 1, -1};
    if (!paint.OwnTexture) {
        const SpriteAtlas::Entry entry = list.Sprites.Find(sprite, DrawnScale(sprite, quads, scale));
        paint.Page = entry.Page;
        uv = {entry.Uv.x, entry.Uv.y + entry.Uv.height, entry.Uv.width, -entry.Uv.height};
    }
    auto& out = list.QuadsFor(paint, State.Clip, bounds);
    for (const PictureQuad& quad : quads) {
        GuiQuad& made = out.emplace_back();
        for (size_t i = 0; i < made.size(); ++i) {
            const auto [position, share] = quad[i];
            made[i] = {
                to(position), uv.Min() + share * uv.Size(), (position - frame.Center()) * scale, shape, tint, {}};
        }
    }
}

void Painter::Rasterise(const TextBlock& block, float scale, GlyphCache& cache) {
    cache.pixelsPerUnit = scale;
    // Read before any glyph is looked up: if the atlas starts afresh midway, the cache keeps the
    // old number and is filled again at the next draw.
    cache.generation = list.Glyphs.Generation();
    cache.quads.clear();
    const float size = block.FontSize * scale;
    const float phases = size <= LargestPhasedSize ? GlyphAtlas::Phases : 1;
    Vec2 min{Infinity}, max{-Infinity};
    for (const PlacedGlyph& glyph : block.Glyphs) {
        // Rounds to the nearest phase, then splits off the whole pixel. With four phases, 10.3
        // becomes 10.25: pixel 10, phase 1.
        const float x = std::round(glyph.Pen.x * scale * phases) / phases;
        // Heights are relative to the first glyph's baseline, which `DrawText` puts at the origin;
        // the sign turns the layout's downward y upward.
        const Vec2 pen{std::floor(x), -std::round((glyph.Pen.y - block.Glyphs[0].Pen.y) * scale)};
        const auto entry = list.Glyphs.Find(*glyph.Source, glyph.Id, size, int((x - pen.x) * GlyphAtlas::Phases));
        if (entry.Width == 0) continue;
        const Rect area{pen.x + float(entry.Left), pen.y + float(entry.Top - entry.Height), float(entry.Width),
                        float(entry.Height)};
        constexpr float Texel = 1.f / GlyphAtlas::Side;
        const Rect uv{float(entry.X) * Texel, float(entry.Y + entry.Height) * Texel, area.width * Texel,
                      -area.height * Texel};
        cache.quads.push_back({area, uv, glyph.Tint});
        min = glm::min(min, area.Min());
        max = glm::max(max, area.Max());
    }
    cache.bounds = cache.quads.empty() ? Rect{} : Rect::FromMinMax(min, max);
}

void Painter::DrawText(const TextBlock& block, Vec2 topLeft, Color color, GlyphCache& cache) {
    const Affine& to = State.ToPixels;
    // Glyphs may overhang the block, so the visibility test allows half a font size on each side.
    const float margin = block.FontSize / 2;
    const Rect reach{topLeft.x - margin, topLeft.y - block.Size.y - margin, block.Size.x + 2 * margin,
                     block.Size.y + 2 * margin};
    if (block.Glyphs.empty() || !to.Around(reach).Overlaps(State.Clip.Area)) return;

    // Text that is being scaled is stretched from one of a few sizes, so that an animation does not flood the atlas.
    float scale = std::max(glm::length(to.X), glm::length(to.Y));
    // Compared from one draw to the next; zero means that the block has not been shown yet.
    const float before = std::exchange(cache.shownScale, scale);
    const bool atRest = before == 0 || std::abs(scale - before) < Tolerance;
    if (!atRest) {
        // Steps of half an octave, from half to four times the normal size. The 0.25 tolerates a
        // slight enlargement before the next step: a ratio of 1.05 stays at step 0, while 1.2
        // gives 0.28 and rounds up to step 1, about 1.41 times.
        const float halfOctaves = std::ceil(2 * std::log2(scale / pixelsPerUnit) - 0.25f);
        scale = pixelsPerUnit * std::exp2(Clamp(halfOctaves, -2, 4) / 2);
    }
    scale = std::min(scale, LargestGlyphSize / block.FontSize);
    // `Clear` zeroes the cached scale and so forces this too.
    if (std::abs(cache.pixelsPerUnit - scale) > Tolerance || cache.generation != list.Glyphs.Generation())
        Rasterise(block, scale, cache);

    // Maps pixels of the cached size to the screen. When that is also the drawn size, the axes
    // have unit length and the glyphs are not resampled.
    Affine place{to.X / scale, to.Y / scale, to(topLeft - Vec2(0, block.Glyphs[0].Pen.y))};
    // Text in the midst of scaling is not snapped, or it would jump from pixel to pixel.
    if (atRest && IsUpright(to)) place.Origin = glm::round(place.Origin);
    const Color32 plain = Shade(color);
    auto& out = list.QuadsFor({Brush::Glyph}, State.Clip, place.Around(cache.bounds));
    for (const auto& [area, uv, ownTint] : cache.quads) {
        // A glyph with a colour of its own still fades with the alpha of the text.
        const Color32 tint = ownTint ? Shade(ownTint->WithAlpha(ownTint->a * color.a)) : plain;
        const auto corner = [&](float x, float y) {
            return GuiVertex{place({area.x + area.width * x, area.y + area.height * y}),
                             {uv.x + uv.width * x, uv.y + uv.height * y},
                             {},
                             {},
                             tint,
                             {}};
        };
        out.push_back({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
}

}  // namespace vx
