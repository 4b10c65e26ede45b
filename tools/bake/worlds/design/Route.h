/// An arena's own things: how its road winds and climbs, and the view on its card.
#pragma once

#include "tools/bake/mesh/Element.h"
#include "tools/bake/mesh/Parameters.h"

namespace vx::bake {

struct CardView {
    /// Three that follow one another; the camera stands in the first.
    std::vector<size_t> Segments;
    /// The camera's place, and its bearing in degrees.
    Vec3 Eye;
    float Bearing = 0;
};

struct Route {
    int Seed = 0;
    /// Metres: the road runs straight and level up to here, and no bend is tighter than this radius.
    float Straight = 0, Radius = 0;
    /// The steepest slope, as a share.
    float Slope = 0;
    CardView Card;

    static Route Read(const Parameters& route);

    /// The template with the `CurveData` for a track of this many metres.
    Element Curve(float trackLength) const;
};

}  // namespace vx::bake
