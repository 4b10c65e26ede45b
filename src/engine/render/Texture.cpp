/*
 * Turns PNG files, bitmaps or bare sizes into textures whose pixels reach the GPU at the first
 * `Bind`. `source` yields the bitmap when asked; a mask has none, and `ReadPixels` and `Upload`
 * tell it by that. `Bind` calls `Upload` when the GL object does not exist yet, for the flat and
 * the cube form apart, so a picture that is drawn both ways is unpacked for each.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/assets/Bundle.h"

namespace vx {
namespace {

constexpr int cubeFaces = 6;
constexpr uint32_t longestSide = 16384;

/// Width and height from a PNG's header; zero when it has none.
std::pair<uint32_t, uint32_t> PngSize(std::string_view png) {
    constexpr size_t widthAt = 16, heightAt = 20;
    if (png.size() < heightAt + 4 || !png.starts_with("\x89PNG")) return {};
    auto numberAt = [&](size_t at) {
        uint32_t number = 0;
        // PNG stores numbers with the high byte first, so 00 00 04 00 gives 1024. Without the
        // cast, a byte above 127 could be negative and set all the higher bits.
        for (char byte : png.substr(at, 4)) number = number << 8 | static_cast<uint8_t>(byte);
        return number;
    };
    return {numberAt(widthAt), numberAt(heightAt)};
}

// Adding 127 rounds to the nearest value: 101 at alpha 128 gives (12928 + 127) / 255 = 51, where
// plain division gives 50. Alpha itself stays as it was.
void Premultiply(Bitmap& bitmap) {
    for (size_t at = 0; at < bitmap.Pixels.size(); at += Bitmap::BytesPerPixel)
        for (size_t channel = at; channel < at + 3; ++channel)
            bitmap.Pixels[channel] = static_cast<uint8_t>((bitmap.Pixels[channel] * bitmap.Pixels[at + 3] + 127) / 255);
}

}  // namespace

Ref<Texture> Texture::Load(const AssetFile& file) {
    bool premultiplied = file.Part == "premultiplied";
    if (!premultiplied && !file.Part.empty()) file.Fail("a picture has no part '" + file.Part + "'");
    std::string png = file.Read();
    auto [width, height] = PngSize(png);
    // The header alone decides this, so such a file fails when it is loaded and not when it is
    // first drawn.
    if (width == 0 || height == 0 || std::max(width, height) > longestSide)
        file.Fail("not a PNG picture of a usable size");

    auto texture = MakeRef<Texture>();
    texture->name = file.Name();
    texture->width = static_cast<int>(width);
    texture->height = static_cast<int>(height);
    // It stays compressed, which saves memory, and with nothing drawn the time to unpack it.
    texture->source = [png = std::move(png), path = file.Path, premultiplied] {
        Bitmap bitmap = Bitmap::DecodePng(AsBytes(png), path);
        if (premultiplied) Premultiply(bitmap);
        return bitmap;
    };
    return texture;
}

Ref<Texture> Texture::Create(Bitmap bitmap) {
    auto texture = MakeRef<Texture>();
    texture->width = bitmap.Width;
    texture->height = bitmap.Height;
    // Hands out a copy each time, as both `Upload` and `ReadPixels` may ask for it.
    texture->source = [bitmap = std::move(bitmap)] { return bitmap; };
    return texture;
}

Ref<Texture> Texture::CreateMask(int width, int height) {
    auto texture = MakeRef<Texture>();
    texture->width = width;
    texture->height = height;
    return texture;
}

Bitmap Texture::ReadPixels() {
    if (!source) throw std::logic_error("a mask cannot be read back");
    return source();
}

void Texture::UpdateRows(int firstRow, ByteView rows) {
    // Comes first because it allocates the storage of a mask that was never drawn. The number of
    // rows follows from the size of the data, so `rows` must hold whole rows of `width` bytes.
    Bind(false, false);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, static_cast<GLsizei>(rows.size()) / width, GL_RED,
                    GL_UNSIGNED_BYTE, rows.data());
    // The smaller levels still show the old rows; the next `Bind` that wants mipmaps builds them
    // again.
    flatHasMipmaps = false;
}

void Texture::Bind(bool asCube, bool withMipmaps) {
    GlName& object = asCube ? cube : flat;
    GLenum kind = asCube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    bool isNew = !object.Exists();
    glBindTexture(kind, object.Get());
    if (isNew) Upload(asCube);
    // The flag is set only when mipmaps are wanted, so a texture first bound without them still
    // gets them later.
    if (withMipmaps && !std::exchange(asCube ? cubeHasMipmaps : flatHasMipmaps, true)) glGenerateMipmap(kind);
}

void Texture::Upload(bool asCube) {
    if (asCube && (!source || height != width * cubeFaces))
        throw FileError(name, "a cube map is six squares, one below the other");
    if (!source) {
        // Left unfilled, so that the rows never written hold no memory.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        return;
    }
    Bitmap bitmap = source();
    if (!asCube)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    // The face constants of GL follow one another in the order of the squares. With a width of 256
    // the picture is 1536 high, and face 2, +y, starts at row 512.
    for (int face = 0; asCube && face < cubeFaces; ++face)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, width, width, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.At(0, face * width));
}

}  // namespace vx
