/// Lamps, grilles, vents and the like: layers of flat shapes, described in content/cars/decals and stamped onto any
/// body. A decal is drawn in a frame that follows the body's proportions, so that one drawing fits many cars.
#pragma once

#include <map>
#include "tools/bake/cars/model/Vehicle.h"
#include "tools/bake/mesh/Parameters.h"
#include "tools/bake/mesh/Stamp.h"

namespace vx::bake {

/// Where a decal's x and y lie. "Across" runs from 0 on the centre line to 1 at the corner of the body.
enum class Frame {
    Fascia,   ///< Across; from 0 at the floor to 1 at the nose.
    Face,     ///< Across; metres above the nose.
    Nose,     ///< As `Face`, but seen from above the front, so that it wraps over onto the bonnet.
    Tail,     ///< Across; metres above the line of the tail lamps.
    Valance,  ///< Across; metres above the floor, from behind.
    Bonnet,   ///< Metres from the centre line; metres ahead of the front axle.
    Deck,     ///< Metres from the centre line; metres ahead of the rear axle.
    Wing,     ///< Metres ahead of the back of the front arch; from 0 at the floor to 1 at the shoulder.
    Quarter,  ///< As `Wing`, from the front of the rear arch.
    Front,    ///< This and the next two are the vehicle's own coordinates.
    Rear,
    Side,
};

/// A frame as it lies on one body.
struct FramePlacement {
    bake::View View;
    Vec2 Origin{0};
    Vec2 Scale{1};
};

class Decal {
public:
    static Decal Read(const Parameters& parameters);

    Frame GetFrame() const { return frame; }
    void Apply(Vehicle& vehicle, const FramePlacement& placement, Detail detail) const;

private:
    enum class Shape { Polygon, Line, Disc };
    /// The place on the vehicle that a layer stands for.
    enum class Mark { None, Headlamp, TailLamp, Plate };

    struct Layer {
        Decal::Shape Shape{};
        /// A disc's only point is its centre.
        Outline Points;
        /// Metres: a polygon's corner radius, a line's width or a disc's radius.
        float Size = 0;
        bake::Finish Finish;
        float Depth = 0;
        /// Lies on the last layer that is not `Inside`, and is cut to its shape.
        bool Inside = false;
        Detail LeastDetail{};
        Decal::Mark Mark{};
    };

    static Layer ReadLayer(const Parameters& parameters);
    static std::vector<Outline> OutlinesOf(const Layer& layer, const FramePlacement& placement, Detail detail);
    /// Whether a layer that is not `Inside` is, far off, no more than a rim round one of the layers inside it.
    bool OnlyARim(size_t housing, const FramePlacement& placement) const;

    Frame frame{};
    std::vector<Layer> layers;
};

using Decals = std::map<std::string, Decal>;

/// Every decal of every file in the folder, by name.
Decals LoadDecals(const Path& folder);

}  // namespace vx::bake
