/*
 * Measures a sprite and draws it as textured quads. Draw picks one of three ways: nine slices when
 * borders are set, whatever the fit and fill; a fan of triangles for a partial radial fill;
 * otherwise a single quad. The frame and the texture rectangle are cut by the same shares, so a
 * partly filled picture is cropped and not squeezed.
 */
#include "engine/gui/widgets/Image.h"

#include "engine/gui/GuiRect.h"
#include "engine/gui/draw/Painter.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

Rect Centred(Vec2 size, Vec2 centre) {
    return Rect::FromMinMax(centre - size / 2.f, centre + size / 2.f);
}

/// The part of `whole` that `share` is of the unit square.
Rect PartOf(const Rect& whole, const Rect& share) {
    return Rect::FromMinMax(whole.Min() + share.Min() * whole.Size(), whole.Min() + share.Max() * whole.Size());
}

// Shares of the unit square with y up: Top at 0.25 gives y 0.75 and height 0.25. A full Radial
// image takes the default too, which is then the whole square.
Rect FilledShare(FillOrigin origin, float amount) {
    switch (origin) {
        case FillOrigin::Right: return {1 - amount, 0, amount, 1};
        case FillOrigin::Top: return {0, 1 - amount, 1, amount};
        case FillOrigin::Bottom: return {0, 0, 1, amount};
        default: return {0, 0, amount, 1};
    }
}

/// One triangle for each eighth of the turn, so that each reaches a single side of the frame.
std::vector<PictureQuad> Wedges(const Rect& frame, const Rect& uv, float amount) {
    const auto at = [&](Vec2 share) {
        return PictureCorner{frame.Min() + share * frame.Size(), uv.Min() + share * uv.Size()};
    };
    // Turn 0 points up, and sine on x makes it run clockwise. Dividing by twice the larger
    // component stretches the direction to the square's side: an eighth of a turn, (0.71, 0.71),
    // becomes (0.5, 0.5) and lands on the corner (1, 1).
    const auto onEdge = [&](float turn) {
        const Vec2 direction{std::sin(2 * Pi * turn), std::cos(2 * Pi * turn)};
        return at(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    std::vector<PictureQuad> wedges;
    // An amount of 0.3 starts wedges at 0, 0.125 and 0.25, and the last one ends at 0.3.
    for (int eighth = 0; float(eighth) / 8 < amount; ++eighth) {
        const PictureCorner end = onEdge(std::min(float(eighth + 1) / 8, amount));
        // The last corner is repeated, which folds the quad into a triangle.
        wedges.push_back({at(Vec2(0.5f)), onEdge(float(eighth) / 8), end, end});
    }
    return wedges;
}

std::vector<PictureQuad> NineSlices(const Rect& frame, const Edges& slice, Vec2 pixels) {
    const Vec2 low{slice.Left, slice.Bottom}, high{slice.Right, slice.Top};
    // Borders shrink on an axis where they don't fit: 50 and 50 pixels want 40 units, but in a
    // frame 20 wide the scale falls from 0.4 to 0.2 and they meet. The floor of 1 prevents a
    // division by zero without borders.
    const Vec2 scale = glm::min(Vec2(1 / Image::PixelsPerUnit), frame.Size() / glm::max(low + high, 1.f));
    const std::array lines{frame.Min(), frame.Min() + low * scale, frame.Max() - high * scale, frame.Max()};
    const std::array shares{Vec2(0), low / pixels, 1.f - high / pixels, Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& grid, size_t x, size_t y) {
        return Rect::FromMinMax({grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y});
    };
    std::vector<PictureQuad> quads;
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x) quads.push_back(MakePictureQuad(cell(lines, x, y), cell(shares, x, y)));
    return quads;
}

}  // namespace

VX_COMPONENT(Image);

void Image::SetSprite(Ref<Sprite> value) {
    if (value == sprite) return;
    sprite = std::move(value);
    GetRect().Invalidate();
}

void Image::SetSprite(std::string_view name) {
    SetSprite(Assets::Load<Sprite>(name));
}

void Image::SetSaturation(float newSaturation, float newBrightness) {
    saturation = newSaturation;
    brightness = newBrightness;
}

std::optional<Vec2> Image::MeasureContent(Vec2 room) {
    // A side of zero would be a divisor below.
    if (!sprite || sprite->Size().x * sprite->Size().y <= 0) return Vec2();
    const Vec2 natural = sprite->Size() / PixelsPerUnit;
    const GuiRect& rect = GetRect();
    // The first axis with a set size decides: a natural 200 by 100 in a set width of 300 becomes
    // 300 by 150.
    for (int axis = 0; axis < 2; ++axis)
        if (rect.SizeOn(axis).IsSet() && std::isfinite(room[axis])) return natural * (room[axis] / natural[axis]);
    // With no size set, the picture only shrinks to the room and isn't enlarged.
    return natural * std::min({1.f, room.x / natural.x, room.y / natural.y});
}

void Image::Draw(Painter& painter) {
    Rect frame = GetRect().Inner();
    if (!sprite || frame.IsEmpty() || amount <= 0) return;
    // Brightness must not change the opacity, so the alpha is put back.
    const PictureStyle style{(color * brightness).WithAlpha(color.a), saturation, radius, additive};
    if (slice.Total() != Vec2())
        return painter.DrawPicture(*sprite, frame, NineSlices(frame, slice, sprite->Size()), style);

    Rect uv{0, 0, 1, 1};
    // For 500 by 250 pixels in a 300 by 300 frame this is (0.6, 1.2). Contain scales by 0.6 to 300
    // by 150; Cover keeps the frame and shows the middle half of the picture's width.
    const Vec2 stretch = frame.Size() / sprite->Size();
    if (fit == ImageFit::Contain) frame = Centred(sprite->Size() * std::min(stretch.x, stretch.y), frame.Center());
    if (fit == ImageFit::Cover) uv = Centred(stretch / std::max(stretch.x, stretch.y), Vec2(0.5f));
    if (fillFrom == FillOrigin::Radial && amount < 1)
        return painter.DrawPicture(*sprite, frame, Wedges(frame, uv, amount), style);
    const Rect share = FilledShare(fillFrom, amount);
    const PictureQuad quad = MakePictureQuad(PartOf(frame, share), PartOf(uv, share));
    painter.DrawPicture(*sprite, frame, {&quad, 1}, style);
}

}  // namespace vx
