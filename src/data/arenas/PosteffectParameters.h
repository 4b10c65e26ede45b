/// A world's settings for the race camera's post effect.
#pragma once

#include "base/Math.h"
#include "core/plain/AssetData.h"

namespace vx {

// `WorldData` holds this by value, so each world has its own settings; these initialisers apply
// wherever nothing else is set.
struct ColorGradingParameters {
    AssetData Mask;
    float Exposure = 0;
    float Contrast = 1;
    float ContrastCenter = 0.5f;
    float Saturation = 1;
    float Highlight = 0;
    Color HighlightTint{1, 1, 1, 1};
    float Shadow = 0;
    Color ShadowTint{1, 1, 1, 1};
    float Whites = 0;
    float Blacks = 0;
    Color ColorFilter{0.5f, 0.5f, 0.5f, 1};
    float LensDirtThreshold = 0.3f;
};
// A new field must be listed here too, or code that walks the described members will not see it. A
// listed name that is no member fails to compile.
BOOST_DESCRIBE_STRUCT(ColorGradingParameters, (),
                      (Mask, Exposure, Contrast, ContrastCenter, Saturation, Highlight, HighlightTint, Shadow,
                       ShadowTint, Whites, Blacks, ColorFilter, LensDirtThreshold))

struct BloomParameters {
    float Intensity = 0.7f;
    float Threshold = 0.2f;
};
BOOST_DESCRIBE_STRUCT(BloomParameters, (), (Intensity, Threshold))

}  // namespace vx
