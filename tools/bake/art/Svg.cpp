/*
 * Parses SVG text with librsvg, lets cairo draw it straight into a bitmap's own memory, and then
 * rewrites that memory in place from cairo's pixel format to plain RGBA bytes. The size is settled
 * before drawing, from the picture's own size, the scale and the longest side allowed. Text that
 * cannot be parsed, a missing size and a failed drawing all end in a FileError.
 */
#include "tools/bake/art/Svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace vx::bake {
namespace {

// Takes over the error. The message is copied first, because clearing the error frees it; a null
// error gets the general wording.
[[noreturn]] void Fail(const Path& file, GError* error) {
    const std::string problem = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw FileError(file, problem);
}

/// Cairo keeps a pixel as one premultiplied ARGB word.
void ToStraightRgba(Bitmap& bitmap) {
    for (size_t at = 0; at < bitmap.Pixels.size(); at += Bitmap::BytesPerPixel) {
        uint8_t* pixel = &bitmap.Pixels[at];
        uint32_t argb = 0;
        // The whole word is read before its bytes are overwritten. Shifts on its value then find
        // the channels whatever the machine's byte order.
        std::memcpy(&argb, pixel, sizeof argb);
        const uint32_t alpha = argb >> 24;
        for (int channel = 0; channel < 3; ++channel) {
            const uint32_t value = argb >> (16 - 8 * channel) & 0xFF;
            // Half covered mid grey is stored as 64 with alpha 128, and (64 * 255 + 64) / 128
            // gives 128 back. Zero alpha would divide by zero, so it becomes black.
            pixel[channel] = alpha ? uint8_t(std::min(255u, (value * 255 + alpha / 2) / alpha)) : 0;
        }
        pixel[3] = uint8_t(alpha);
    }
}

}  // namespace

Bitmap RenderSvg(std::string_view svg, const Path& file, float scale, int maxSide) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error), g_object_unref);
    if (!handle) Fail(file, error);

    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width < 1 || height < 1)
        throw FileError(file, "the svg element needs a width and a height");
    // With a scale of 1 and a limit of 1024, a picture of 2048 by 512 is fitted by 0.5 and comes
    // out as 1024 by 256.
    const double fitted = std::min<double>(scale, maxSide / std::max(width, height));
    // A very thin picture could round to no pixels at all, so a side has at least one.
    Bitmap bitmap(std::max(1, int(std::lround(width * fitted))), std::max(1, int(std::lround(height * fitted))));

    // The surface borrows the bitmap's pixels and does not own them, so the bitmap must not be
    // resized while cairo draws.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(bitmap.Pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.Width, bitmap.Height,
                                            bitmap.Width * Bitmap::BytesPerPixel),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(bitmap.Width), double(bitmap.Height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Fail(file, error);
    // Cairo may hold drawing back until a flush, and the next step reads the pixels behind its
    // back.
    cairo_surface_flush(surface.get());
    ToStraightRgba(bitmap);
    return bitmap;
}

}  // namespace vx::bake
