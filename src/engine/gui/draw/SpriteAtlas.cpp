/*
 * Packs sprites into shelves on a few pages, each in a cell with a gutter and its mipmaps. `Find`
 * returns a known entry or shrinks, pads and places the sprite and queues its pixels until
 * `TakeUploads` hands them over. When no page has room, everything is dropped and the generation
 * goes up, which voids all entries given out before.
 */
#include "engine/gui/draw/SpriteAtlas.h"

#include <utility>

#include "engine/gui/Sprite.h"
#include "engine/gui/draw/AtlasPages.h"

namespace vx {
namespace {

// Cells are multiples of this, so that their sides halve evenly down to the last level, where the
// gutter is still half a pixel.
constexpr int Alignment = 1 << (SpriteAtlas::Levels - 1);
constexpr int Gutter = Alignment / 2;

int CellSide(int side) {
    // Rounds up: with an alignment of 8 and a gutter of 4, a side of 50 needs 58 and gets 64.
    return (side + 2 * Gutter + Alignment - 1) / Alignment * Alignment;
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half(std::max(source.Width / 2, 1), std::max(source.Height / 2, 1));
    // A side of one pixel has no neighbour, so that pixel counts twice; the last row or column of
    // a longer odd side is left out.
    const int right = source.Width > 1 ? Bitmap::BytesPerPixel : 0;
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            const uint8_t* above = source.At(2 * x, 2 * y);
            const uint8_t* below = source.At(2 * x, std::min(2 * y + 1, source.Height - 1));
            for (int c = 0; c < Bitmap::BytesPerPixel; ++c)
                half.At(x, y)[c] = uint8_t((above[c] + above[c + right] + below[c] + below[c + right] + 2) / 4);
        }
    }
    return half;
}

/// Premultiplied, with its edge pixels repeated through the gutter.
Bitmap InCell(const Bitmap& source) {
    Bitmap cell(CellSide(source.Width), CellSide(source.Height));
    for (int y = 0; y < cell.Height; ++y) {
        for (int x = 0; x < cell.Width; ++x) {
            const uint8_t* from =
                source.At(Clamp(x - Gutter, 0, source.Width - 1), Clamp(y - Gutter, 0, source.Height - 1));
            uint8_t* to = cell.At(x, y);
            for (int c = 0; c < 3; ++c) to[c] = uint8_t((from[c] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return cell;
}

}  // namespace

SpriteAtlas::Entry SpriteAtlas::Find(const Sprite& sprite, float drawnScale) {
    constexpr int MostHalvings = 2;
    // Halves only while the copy is not enlarged on screen: a scale of 0.3 gives one halving, 0.25
    // gives two.
    int halvings = 0;
    while (halvings < MostHalvings && drawnScale * float(2 << halvings) <= 1) ++halvings;
    const auto keyOf = [&](int halved) { return sprite.Id() * (MostHalvings + 1) + uint64_t(halved); };
    // A finer copy will do, but a coarser one would blur, so a sprite that grows gets a second
    // entry.
    for (int finer = halvings; finer >= 0; --finer)
        if (const auto known = entries.find(keyOf(finer)); known != entries.end()) return known->second;

    Bitmap source = sprite.Pixels();
    // Goes on past the wanted halvings until the cell fits on a page.
    for (int done = 0; done < halvings || CellSide(std::max(source.Width, source.Height)) > Side; ++done)
        source = Halved(source);
    std::vector<Bitmap> mipmaps;
    mipmaps.push_back(InCell(source));
    while (mipmaps.size() < Levels) mipmaps.push_back(Halved(mipmaps.back()));

    const int width = mipmaps[0].Width, height = mipmaps[0].Height;
    Shelf* shelf = ShelfFor(width, height);
    if (!shelf) {
        // The reset also clears the counter and the uploads still waiting, so the count is carried
        // across by hand.
        const int next = generation + 1;
        *this = {};
        generation = next;
        shelf = ShelfFor(width, height);
    }
    const int x = std::exchange(shelf->Used, shelf->Used + width);
    uploads.push_back({shelf->Page, x, shelf->Y, std::move(mipmaps)});
    const Vec2 pageSize(Side, AtlasPageHeight(shelf->Page));
    // Leaves out the gutter; the size is that of the shrunken copy.
    const Vec4 uv = Vec4(x + Gutter, shelf->Y + Gutter, source.Width, source.Height) / Vec4(pageSize, pageSize);
    return entries[keyOf(halvings)] = {shelf->Page, {uv.x, uv.y, uv.z, uv.w}};
}

SpriteAtlas::Shelf* SpriteAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves)
        if (shelf.Height >= height && shelf.Height <= height * 3 / 2 && shelf.Used + width <= Side) return &shelf;
    size_t page = 0;
    pageHeights.resize(MaxPages);
    while (page < MaxPages && pageHeights[page] + height > AtlasPageHeight(int(page))) ++page;
    if (page == MaxPages) return nullptr;
    // The pointer holds only until the next shelf is added.
    return &shelves.emplace_back(
        Shelf{int(page), std::exchange(pageHeights[page], pageHeights[page] + height), height, 0});
}

std::vector<SpriteAtlas::Upload> SpriteAtlas::TakeUploads() {
    return std::exchange(uploads, {});
}

}  // namespace vx
