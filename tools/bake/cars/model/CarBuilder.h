/// Makes a car from its design: lofts body and cabin, cuts and stamps the details, and bolts the fittings on.
#pragma once

#include "tools/bake/cars/model/CabinShape.h"

namespace vx::bake {

/// Without wheels, which are items of their own.
Vehicle BuildCar(const CarDesign& design, Detail detail);

/// The right half of a car that is being built, for the functions that add to it.
struct HalfCar {
    const CarDesign& Design;
    const BodyShape& Body;
    const CabinShape& Cabin;
    bake::Detail Detail;
    bake::Vehicle Vehicle;

    void Add(const Mesh& part, const Mat4& placement = Mat4(1)) { Vehicle.Mesh.Append(part, placement); }
};

}  // namespace vx::bake
