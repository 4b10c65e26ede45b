/*
 * Packs glyph bitmaps into one square picture and remembers where each lies. Find answers from the
 * map when it can; otherwise it rasterises, has Allot reserve a place on a shelf, copies the
 * coverage in and widens the range of changed rows. When no shelf has room, all entries are
 * dropped and the generation goes up, so entries kept elsewhere hold only while Generation stays
 * the same.
 */
#include "engine/gui/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/text/Font.h"

namespace vx {
namespace {

constexpr int Border = 1;
constexpr int ShelfStep = 8;
constexpr float SizesPerPixel = 8;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    LetGoOfPixels();
}

GlyphAtlas::Entry GlyphAtlas::Find(const Font& font, uint32_t glyph, float pixelsPerEm, int phase) {
    // Sizes are rounded to an eighth of a pixel and rasterised at the rounded size: 16.05 becomes
    // 128 eighths and so shares the entry of 16.
    const std::tuple key{glyph, int(std::lround(pixelsPerEm * SizesPerPixel)), phase, &font};
    if (const auto known = entries.find(key); known != entries.end()) return known->second;

    const GlyphBitmap bitmap = font.Rasterise(glyph, float(std::get<1>(key)) / SizesPerPixel, float(phase) / Phases);
    Entry entry{0, 0, bitmap.Width + 2 * Border, bitmap.Height + 2 * Border, bitmap.Left - Border, bitmap.Top + Border};
    if (bitmap.Coverage.empty() || std::max(entry.Width, entry.Height) > Side) return entries[key] = {};
    if (!Allot(entry)) {
        entries.clear();
        shelves.clear();
        LetGoOfPixels();
        ++generation;
        Allot(entry);
    }

    for (int row = 0; row < bitmap.Height; ++row) {
        std::copy_n(&bitmap.Coverage[size_t(row) * bitmap.Width], bitmap.Width,
                    &pixels[size_t(entry.Y + Border + row) * Side + entry.X + Border]);
    }
    changedRows = {std::min(changedRows.first, entry.Y), std::max(changedRows.second, entry.Y + entry.Height)};
    return entries[key] = entry;
}

bool GlyphAtlas::Allot(Entry& entry) {
    // Rounding up to steps of 8 lets glyphs 19 and 23 high share a shelf of 24.
    const int height = (entry.Height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& shelf) { return shelf.Height == height && shelf.Used + entry.Width <= Side; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().Y + shelves.back().Height;
        if (top + height > Side) return false;
        shelf = shelves.insert(shelves.end(), {top, height, 0});
        // New rows are zero, and Find writes only inside the border, which therefore stays clear.
        pixels.resize(size_t(top + height) * Side);
    }
    entry.X = std::exchange(shelf->Used, shelf->Used + entry.Width);
    entry.Y = shelf->Y;
    return true;
}

void GlyphAtlas::LetGoOfPixels() {
    pixels = {};
    pixels.reserve(size_t(Side) * Side);
}

std::pair<int, int> GlyphAtlas::TakeChangedRows() {
    return std::exchange(changedRows, {Side, 0});
}

}  // namespace vx
