#include "engine/gui/Sprite.h"

#include "engine/assets/Bundle.h"
#include "engine/render/Texture.h"

namespace vx {
namespace {

uint64_t lastId = 0;

}  // namespace

Ref<Sprite> Sprite::Load(const AssetFile& file) {
    return MakeRef<Sprite>(Bitmap::DecodePng(AsBytes(file.Read()), file.Path));
}

Sprite::Sprite(Bitmap bitmap) : pixels(std::move(bitmap)), size(pixels.Width, pixels.Height), id(++lastId) {}

Sprite::Sprite(Ref<Texture> shown)
    : texture(std::move(shown)), size(texture->Width(), texture->Height()), id(++lastId) {}

}  // namespace vx
