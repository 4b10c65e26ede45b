/*
 * Holds pixels row by row, so that (x, y) lies at y * Width + x, a layout that the painting,
 * sampling and shrinking here all share. PaintCube is Paint on a tall strip, and Blend is built
 * from four calls to Sample. Bytes come in through From and leave through ToPng.
 */
#include "tools/bake/mesh/Picture.h"

#include <array>

namespace vx::bake {

Picture Picture::Paint(int width, int height, const std::function<Vec4(Vec2)>& colorAt) {
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.Pixels.push_back(colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    return picture;
}

Picture Picture::PaintCube(int size, const std::function<Vec4(Vec3)>& colorAt) {
    constexpr int FaceCount = 6;
    return Paint(size, size * FaceCount, [&](Vec2 at) {
        const float u = at.x * 2 - 1;
        // The whole part of `at.y * FaceCount` picks the face and the fraction the place in it:
        // 0.25 gives 1.5, the middle of face 1. Pixel middles stay below 1, so the index ends at
        // 5.
        const float v = glm::fract(at.y * FaceCount) * 2 - 1;
        const Vec3 directions[] = {{1, -v, -u}, {-1, -v, u}, {u, 1, v}, {u, -1, -v}, {u, -v, 1}, {-u, -v, -1}};
        return colorAt(normalize(directions[static_cast<int>(at.y * FaceCount)]));
    });
}

Picture Picture::From(const Bitmap& bitmap) {
    Picture picture{bitmap.Width, bitmap.Height, {}};
    for (auto byte = bitmap.Pixels.begin(); byte != bitmap.Pixels.end(); byte += Bitmap::BytesPerPixel)
        picture.Pixels.push_back(Vec4(byte[0], byte[1], byte[2], byte[3]) / 255.f);
    return picture;
}

Vec4 Picture::Sample(Vec2 at) const {
    // A point on or past the border takes the nearest edge pixel; without the clamp, (1, 1) would
    // index one past the end.
    const glm::ivec2 pixel = clamp(glm::ivec2(at * Vec2(Width, Height)), {0, 0}, {Width - 1, Height - 1});
    return Pixels[pixel.y * Width + pixel.x];
}

Vec4 Picture::Blend(Vec2 at) const {
    // `share` is how far the point lies past the middle of the pixel before it. At x = 0.5 in a
    // width of 4, pixels 1 and 2 are mixed half and half.
    const Vec2 size(Width, Height), half = 0.5f / size, share = fract(at * size - 0.5f);
    const auto row = [&](float y) { return mix(Sample({at.x - half.x, y}), Sample({at.x + half.x, y}), share.x); };
    return mix(row(at.y - half.y), row(at.y + half.y), share.y);
}

Picture Picture::Shrunk(int factor) const {
    // Pixels left over on the right and at the bottom are dropped: 10 wide by 3 gives 3.
    Picture shrunk{Width / factor, Height / factor, {}};
    for (int y = 0; y < shrunk.Height; ++y) {
        for (int x = 0; x < shrunk.Width; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < factor * factor; ++i) {
                const Vec4 pixel = Pixels[(y * factor + i / factor) * Width + x * factor + i % factor];
                // Colours are weighted by alpha so that clear pixels do not tint the edges. One
                // opaque red pixel among three clear ones stays pure red, with alpha 0.25.
                sum += Vec4(Vec3(pixel) * pixel.a, pixel.a);
            }
            shrunk.Pixels.push_back(sum.a > 0 ? Vec4(Vec3(sum) / sum.a, sum.a / Square(factor)) : sum);
        }
    }
    return shrunk;
}

Bytes Picture::ToPng() const {
    Bitmap bitmap(Width, Height);
    auto byte = bitmap.Pixels.begin();
    for (Vec4 pixel : Pixels) {
        const Color32 color = Color32::From(Color::FromVec4(pixel));
        byte = std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, byte).out;
    }
    return bitmap.EncodePng();
}

}  // namespace vx::bake
