/*
 * Reads a paint from two gradient pictures: one gives the hue, the other how bright it is. Both go
 * through `Sample`, which turns a slider position into a pixel column, and `GetColor` multiplies
 * the two results.
 */
#include "screens/garage/customize/ColorPicker.h"

#include <cmath>

#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(ColorPicker);

namespace {

constexpr int SampledRow = 10;
constexpr float FullBrightness = 0.75f;

Color Sample(const Sprite& gradient, float position) {
    const Bitmap picture = gradient.Pixels();
    // Halves go to the even column.
    const auto column = static_cast<int>(std::nearbyint(position * static_cast<float>(picture.Width)));
    const uint8_t* pixel =
        picture.At(std::clamp(column, 0, picture.Width - 1), std::min(SampledRow, picture.Height - 1));
    return Color32{pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace

Color ColorPicker::GetColorHSV(float position) const {
    return Sample(*hue, position);
}

float ColorPicker::GetColorBrightness(float position) const {
    // Only the red channel counts, and a full red of 1 gives 0.75.
    return FullBrightness * Sample(*brightness, position).r;
}

Color ColorPicker::GetColor(float huePosition, float brightnessPosition) const {
    const Color pure = GetColorHSV(huePosition);
    const float value = GetColorBrightness(brightnessPosition);
    // A hue of (1, 0.5, 0, 1) with a brightness of 0.6 becomes (0.6, 0.3, 0, 0.6).
    return {pure.r * value, pure.g * value, pure.b * value, pure.a * value};
}

}  // namespace vx
