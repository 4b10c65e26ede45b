/// The shape that most of the interface is made of: a rounded, perhaps leaning rectangle with a border and a glow.
#pragma once

#include "base/Math.h"

namespace vx {

/// Runs downward, or to the right.
struct Gradient {
    Color From = Color::Clear;
    Color To = Color::Clear;
    bool Horizontal = false;
};

/// Lies inside the plate's edge.
struct Border {
    float Width = 0;
    Color Tint = Color::Clear;
};

/// A blurred copy of the plate behind it: a glow when it is bright, a shadow when it is dark and dropped.
struct Glow {
    Color Tint = Color::Clear;
    float Blur = 0;
    float Drop = 0;
};

struct PlateStyle {
    Gradient Fill;
    vx::Border Border;
    vx::Glow Glow;
    float Radius = 0;
    float Skew = 0;  ///< Degrees, top to the right, about the centre.
};

}  // namespace vx
