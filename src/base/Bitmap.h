/// A picture in memory, and its PNG form.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Files.h"

namespace vx {

/// Red, green, blue and straight (not premultiplied) alpha, a byte each, in rows from the top.
struct Bitmap {
    static constexpr int BytesPerPixel = 4;

    int Width = 0;
    int Height = 0;
    Bytes Pixels;

    Bitmap() = default;
    /// Transparent black.
    Bitmap(int width, int height);

    /// The four bytes of a pixel.
    std::uint8_t* At(int x, int y) { return Pixels.data() + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const { return Pixels.data() + Offset(x, y); }
    void FlipVertically();

    /// Throws a FileError that begins with `name`.
    static Bitmap DecodePng(ByteView png, std::string_view name);
    Bytes EncodePng() const;
    static Bitmap LoadPng(const Path& file);
    void SavePng(const Path& file) const;

    bool operator==(const Bitmap&) const = default;

private:
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * BytesPerPixel;
    }
};

}  // namespace vx
