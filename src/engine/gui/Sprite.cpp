/*
 * Holds a picture either as a source for the atlas or as a texture shown directly, and numbers
 * each sprite from one counter.
 */
#include "engine/gui/Sprite.h"

#include "engine/assets/Bundle.h"
#include "engine/render/Texture.h"

namespace vx {
namespace {

uint64_t lastId = 0;

}  // namespace

Ref<Sprite> Sprite::Load(const AssetFile& file) {
    const auto sprite = MakeRef<Sprite>(Texture::Load(file));
    // The constructor took the texture as one to show directly; the swap makes it a source.
    std::swap(sprite->source, sprite->texture);
    return sprite;
}

Sprite::Sprite(Bitmap bitmap)
    : source(Texture::Create(std::move(bitmap))), size(source->Width(), source->Height()), id(++lastId) {}

Sprite::Sprite(Ref<Texture> shown)
    : texture(std::move(shown)), size(texture->Width(), texture->Height()), id(++lastId) {}

Bitmap Sprite::Pixels() const {
    // Sprites that show a texture directly give an empty bitmap.
    return source ? source->ReadPixels() : Bitmap();
}

}  // namespace vx
