/// A picture for the interface. It is an asset: `Assets::Load<Sprite>("art/coin.png")`.
#pragma once

#include "base/Bitmap.h"
#include "base/Math.h"
#include "base/Object.h"

namespace vx {

struct AssetFile;
class Texture;

class Sprite : public Object {
public:
    static constexpr std::string_view Extension = ".png";
    static Ref<Sprite> Load(const AssetFile& file);

    /// Pixels join the other sprites in an atlas when they are first drawn.
    explicit Sprite(Bitmap pixels);
    /// Shows a texture as it is at each frame, such as a camera's target. Its alpha counts as premultiplied.
    explicit Sprite(Ref<Texture> texture);

    /// In pixels.
    Vec2 Size() const { return size; }
    Bitmap Pixels() const;
    const Ref<Texture>& GetTexture() const { return texture; }
    /// No two sprites ever have the same.
    uint64_t Id() const { return id; }

private:
    /// Never uploaded: it keeps a file's picture compressed until the atlas asks for it.
    Ref<Texture> source;
    Ref<Texture> texture;
    Vec2 size;
    uint64_t id;
};

}  // namespace vx
