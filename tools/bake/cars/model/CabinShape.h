/// The right half of a car's glasshouse, whose ends sink into the body.
#pragma once

#include "tools/bake/cars/model/BodyShape.h"

namespace vx::bake {

class CabinShape {
public:
    CabinShape(const CarDesign& car, const BodyShape& body);

    Mesh Build(Detail detail) const;

    /// The height of the centre line: windscreen, arched roof and rear slope, blended.
    float Top(float z) const;
    /// The point where the roof meets its rail.
    Vec3 RoofEdge(float z) const;
    /// The z of the top and the foot of the rear screen.
    float RearScreenTop() const;
    float RearScreenFoot() const;

    const CabinDesign& Design;

private:
    enum class Strip { SideGlass, Rail, Crown };

    Vec3 Point(float z, Strip strip, float t) const;
    /// Bows the two screens in plan.
    Vec3 Bow(Vec3 point) const;
    Finish FinishAt(float z, Strip strip, float t) const;
    std::vector<float> Stations(Detail detail) const;
    void FrameSideGlass(Mesh& mesh, Detail detail) const;
    Mesh OpenWindscreen(const Mesh& closedCabin) const;

    const BodyShape& body;
    const float windscreenTop;
};

}  // namespace vx::bake
