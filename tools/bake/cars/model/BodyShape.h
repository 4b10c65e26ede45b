/// The right half of a car's body below the windows: a cross-section lofted along a few long curves and closed at
/// both ends.
#pragma once

#include "tools/bake/cars/model/CarDesign.h"

namespace vx::bake {

class BodyShape {
public:
    explicit BodyShape(const CarDesign& car);

    Mesh Build(Detail detail) const;

    /// The long curves, by z: the height of the centre line, the half width and the height of the wings.
    float Top(float z) const;
    float HalfWidth(float z) const;
    float WingTop(float z) const;
    /// Bends the squared-off loft into its final plan, so a point given on the loft lands on the body.
    Vec3 Sweep(Vec3 point) const;
    FramePlacement Place(Frame frame) const;
    /// The vinyl runs from tail to nose in u. In v it runs from the centre line to the shoulder, then down the side.
    Vec2 TopUv(Vec3 rest) const;

    const BodyDesign& Design;
    /// The z of the front axle; the rear one is at its negative.
    const float Axle;
    const float NoseEnd;
    const float TailEnd;
    const float ArchRadius;

private:
    /// The spans of the cross-section from the middle of the floor round to the middle of the bonnet. Each is a
    /// surface of its own, so that the creases between them stay crisp.
    enum class Strip { Floor, Sill, Hollow, Flank, Shoulder, Valley, Bonnet };

    Vec2 Section(float z, Strip strip, float t) const;
    /// `u` runs from 0 to 1 along the loft; the ends roll over in the next unit and close in the one after.
    Vec3 Point(float u, Strip strip, float t) const;
    Mesh BuildStrip(Strip strip, const std::vector<float>& stations, int segments) const;
    Vec2 SideUv(Vec3 rest) const;

    const float cowl;
    const float loftFront;
    const float loftRear;
};

}  // namespace vx::bake
