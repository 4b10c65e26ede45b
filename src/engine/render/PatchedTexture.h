/// A texture that is filled piece by piece, mipmaps and all, as an atlas is.
#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace vx {

class PatchedTexture final : public Texture {
public:
    /// What no patch has covered holds anything.
    PatchedTexture(int columns, int rows, int levels);

    /// One picture for each level, each half the size of the one before. The corner must halve evenly as often.
    void Patch(int x, int y, std::vector<Bitmap> mipmaps);

    void Bind(bool asCube, bool withMipmaps) override;

private:
    struct Piece {
        int X;
        int Y;
        std::vector<Bitmap> Mipmaps;
    };

    int levels;
    std::vector<Piece> pending;
};

}  // namespace vx
