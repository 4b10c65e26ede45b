/*
 * Converts pictures between PNG data and rows of RGBA bytes through libpng's simplified API.
 * Decoding reads the header first, checks the claimed size and only then allocates the pixels.
 * Encoding writes into a buffer of the worst-case size, which is cut down afterwards.
 */
#include "base/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>

namespace vx {
namespace {

/// A few bytes of header can claim any size.
constexpr png_uint_32 MaxSide = 8192;

// Frees libpng's state on every way out, including the throws between the two halves of a read.
struct PngCodec : png_image {
    PngCodec() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngCodec() { png_image_free(this); }
};

}  // namespace

Bitmap::Bitmap(int width, int height) : Width(width), Height(height) {
    Pixels.resize(Offset(0, height));
}

void Bitmap::FlipVertically() {
    // Swaps each row with its mirror; the middle row of an odd height stays, so 5 rows take 2
    // swaps.
    for (int y = 0; y < Height / 2; ++y) std::swap_ranges(At(0, y), At(0, y + 1), At(0, Height - 1 - y));
}

Bitmap Bitmap::DecodePng(ByteView png, std::string_view name) {
    PngCodec codec;
    const auto unreadable = [&] { return FileError(name, std::string("not a readable PNG: ") + codec.message); };
    if (!png_image_begin_read_from_memory(&codec, png.data(), png.size())) throw unreadable();
    if (codec.width > MaxSide || codec.height > MaxSide)
        throw FileError(name, fmt::format("a picture of {}x{} is too large", codec.width, codec.height));

    // Set after the header is read, which fills in the file's own format; libpng then converts
    // whatever it finds to four bytes a pixel.
    codec.format = PNG_FORMAT_RGBA;
    Bitmap image(static_cast<int>(codec.width), static_cast<int>(codec.height));
    if (!png_image_finish_read(&codec, nullptr, image.Pixels.data(), 0, nullptr)) throw unreadable();
    return image;
}

Bytes Bitmap::EncodePng() const {
    PngCodec codec;
    codec.width = static_cast<png_uint_32>(Width);
    codec.height = static_cast<png_uint_32>(Height);
    codec.format = PNG_FORMAT_RGBA;
    codec.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(codec);
    Bytes png(size);
    if (Pixels.empty() || !png_image_write_to_memory(&codec, png.data(), &size, 0, Pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("Cannot encode a picture of {}x{}: {}", Width, Height, codec.message));
    png.resize(size);
    png.shrink_to_fit();
    return png;
}

Bitmap Bitmap::LoadPng(const Path& file) {
    return DecodePng(Files::ReadBytes(file), file.string());
}

void Bitmap::SavePng(const Path& file) const {
    Files::Write(file, EncodePng());
}

}  // namespace vx
