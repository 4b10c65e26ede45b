/// Tells the shaders how the road bends around the player: a window of the curve's points, and the pivot at the
/// player's car, which stays where the straight race has it. It also turns the sky, and bends what culling sees.
#pragma once

#include "race/road/CurveData.h"

namespace vx {

class Material;

class CurveShaderFeed final : public Object {
public:
    /// The sky may be empty.
    CurveShaderFeed(Ref<CurveData> curve, Ref<Material> sky);

    void InitShader();
    void UpdateShader(float playerZ, Vec3 bodyPivot);
    /// Where the shaders draw a point of the straight road.
    Vec3 Bend(Vec3 point) const;

private:
    void MoveWindow();
    Bounds BendBounds(const Bounds& straight) const;

    Ref<CurveData> curveData;
    Ref<Material> sky;
    float startSkyboxRotation;
    /// The window's number.
    int part = -1;
    CurveData::Sample pivot;
    Quat towardsPivot;
    float pivotZ = 0;
};

}  // namespace vx
