/// Packs the sprites in use into a few large pages, so that pictures from any bundle share draws.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/Bitmap.h"
#include "base/Math.h"

namespace vx {

class Sprite;

class SpriteAtlas {
public:
    static constexpr int Side = 2048;
    /// A page has this many mipmaps, and cells are so aligned that no two mix in any of them.
    static constexpr int Levels = 5;
    static constexpr int MaxPages = 8;

    struct Entry {
        int Page = 0;
        /// y runs from the picture's top row to its bottom one.
        Rect Uv;
    };
    /// Premultiplied pixels that the renderer has yet to copy into a page.
    struct Upload {
        int Page;
        int X;
        int Y;
        std::vector<Bitmap> Mipmaps;
    };

    /// A full atlas starts afresh, which voids every entry handed out before.
    /// A sprite that is drawn at under half its size takes only the room of the mipmap that would be seen.
    Entry Find(const Sprite& sprite, float drawnScale);
    /// Changes whenever the atlas starts afresh.
    int Generation() const { return generation; }
    std::vector<Upload> TakeUploads();

private:
    struct Shelf {
        int Page;
        int Y;
        int Height;
        int Used;
    };

    Shelf* ShelfFor(int width, int height);

    std::unordered_map<uint64_t, Entry> entries;
    std::vector<Shelf> shelves;
    std::vector<int> pageHeights;
    std::vector<Upload> uploads;
    int generation = 0;
};

}  // namespace vx
