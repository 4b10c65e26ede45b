/*
 * Queues pictures and uploads them at the next `Bind`, so that `Patch` itself makes no GL calls.
 */
#include "engine/render/PatchedTexture.h"

#include <GLES3/gl3.h>

#include <utility>

namespace vx {

PatchedTexture::PatchedTexture(int columns, int rows, int levels) : levels(levels) {
    width = columns;
    height = rows;
}

void PatchedTexture::Patch(int x, int y, std::vector<Bitmap> mipmaps) {
    pending.push_back({x, y, std::move(mipmaps)});
}

void PatchedTexture::Bind(bool, bool) {
    const bool isNew = !flat.Exists();
    glBindTexture(GL_TEXTURE_2D, flat.Get());
    // This storage can be set only once per texture.
    if (isNew) glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    // Empties the queue, so each patch is uploaded once, in order; where two overlap, the later
    // wins.
    for (const Piece& piece : std::exchange(pending, {})) {
        for (int level = 0; const Bitmap& pixels : piece.Mipmaps) {
            // A corner at 64 lies at 16 on level 2.
            glTexSubImage2D(GL_TEXTURE_2D, level, piece.X >> level, piece.Y >> level, pixels.Width, pixels.Height,
                            GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels.data());
            ++level;
        }
    }
}

}  // namespace vx
