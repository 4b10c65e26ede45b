/// The size of the sprite atlas's pages.
#pragma once

#include "engine/gui/draw/SpriteAtlas.h"

namespace vx {

/// The first page is half as high as the rest, which is all the room that a race's HUD needs.
constexpr int AtlasPageHeight(int page) {
    return page == 0 ? SpriteAtlas::Side / 2 : SpriteAtlas::Side;
}

}  // namespace vx
