/// One picture that holds every glyph in use, each rasterised at the size in pixels at which it is shown.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace vx {

class Font;

class GlyphAtlas {
public:
    static constexpr int Side = 2048;
    /// Small text is kept at this many positions within a pixel, which keeps its spacing even.
    static constexpr int Phases = 4;

    /// A glyph's place in the picture, clear border included. Left and Top lead there from the pen, y up.
    struct Entry {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        int Left = 0;
        int Top = 0;
    };

    GlyphAtlas();

    /// A full atlas starts afresh, which voids every entry handed out before.
    Entry Find(const Font& font, uint32_t glyph, float pixelsPerEm, int phase);
    /// Changes whenever the atlas starts afresh.
    int Generation() const { return generation; }

    /// One byte a pixel, top row first, down to the last row in use.
    std::span<const uint8_t> Pixels() const { return pixels; }
    /// The rows [first, second) that changed since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    struct Shelf {
        int Y;
        int Height;
        int Used;
    };

    bool Allot(Entry& entry);
    void LetGoOfPixels();

    std::map<std::tuple<uint32_t, int, int, const Font*>, Entry> entries;
    std::vector<Shelf> shelves;
    /// Room for the whole picture, of which only the rows in use are filled and so take memory.
    std::vector<uint8_t> pixels;
    std::pair<int, int> changedRows{Side, 0};
    int generation = 0;
};

}  // namespace vx
