#include "race/road/CurveShaderFeed.h"

#include "engine/render/Gpu.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"

namespace vx {
namespace {

constexpr size_t WindowSize = 50;
/// The window moves on by so many points every so many metres, whatever the curve's scale, and keeps some road behind.
constexpr size_t WindowStep = 25;
/// The shaders blend two neighbours of the window resampled so many times to a span, from its second point to its
/// last (content/shaders/curve.glsl counts on both): 15 numbers read for every vertex, where working the curve out
/// from three points reads 21.
constexpr size_t StepsPerSpan = 4;
constexpr size_t Steps = (WindowSize - 2) * StepsPerSpan + 1;
/// A driver with room for fewer uniforms than the table and the rest of a shader's has the shaders work the curve out
/// from the window's points instead.
constexpr int UniformsForSteps = 2 * Steps + 100;
constexpr float WindowStepDistance = 1200;
constexpr float RoadBehind = 200;

/// A long box is bent at least this often along its length.
constexpr float CullingStep = 100;

Vec4 ToVector(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

Quat ToQuat(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

}  // namespace

CurveShaderFeed::CurveShaderFeed(Ref<CurveData> curve, Ref<Material> skyMaterial)
    : curveData(std::move(curve)),
      sky(std::move(skyMaterial)),
      startSkyboxRotation(sky ? sky->GetFloat("_Rotation") : 0) {}

void CurveShaderFeed::InitShader() {
    ShaderValues& globals = ShaderGlobals();
    globals.SetKeyword("DO_CURVE", true);
    globals.SetKeyword("EDIT_MODE", false);
    const int room = Gpu::VertexUniformVectors();
    globals.SetKeyword("CURVE_POINTS", room > 0 && room < UniformsForSteps);
    globals.SetFloat("_CurveScaleZ", curveData->Length());
    globals.SetFloat("_CurveScaleX", curveData->CurveScaleX);
    globals.SetInt("_Length", curveData->Count());
    Environment::Current().Displace = {this, &CurveShaderFeed::BendBounds};
}

void CurveShaderFeed::UpdateShader(float playerZ, Vec3 bodyPivot) {
    static const PropertyId translateId("_Pivot_Translate"), rotationId("_Pivot_Rotation"), playerZId("_PlayerZ"),
        positionId("_PivotPosition"), skyRotationId("_Rotation");
    ShaderValues& globals = ShaderGlobals();
    if (const auto sample = curveData->Evaluate(playerZ)) {
        pivot = *sample;
        pivotZ = playerZ;
        towardsPivot = Inverse(Normalized(pivot.Rotation));
        globals.SetVector(translateId, {pivot.Position, 0});
        globals.SetVector(rotationId, ToVector(pivot.Rotation));
        globals.SetFloat(playerZId, playerZ);
    }
    if (sky) sky->SetFloat(skyRotationId, Repeat(startSkyboxRotation + EulerAngles(Normalized(pivot.Rotation)).y, 360));
    globals.SetVector(positionId, {bodyPivot, 0});
    if (part < 0 || playerZ > WindowStepDistance * static_cast<float>(part + 1) + RoadBehind) MoveWindow();
}

void CurveShaderFeed::MoveWindow() {
    ++part;
    std::array<Vec4, WindowSize> positions, rotations;
    for (size_t k = 0; k < WindowSize; ++k) {
        const size_t point = std::min(WindowStep * static_cast<size_t>(part) + k, curveData->Positions.size() - 1);
        positions[k] = {curveData->Positions[point], 0};
        rotations[k] = ToVector(curveData->Rotations[point]);
    }
    // On a step the shaders blend its two ends, and bow the blend sideways by `w` at its middle, where the curve
    // between them lies off their chord.
    const auto spanAt = [&](float step) {
        const size_t k = std::min(1 + static_cast<size_t>(step) / StepsPerSpan, WindowSize - 2);
        const float t = (step - static_cast<float>((k - 1) * StepsPerSpan)) / StepsPerSpan;
        return CurveData::Sample{Vec3(CurveData::Span(positions[k - 1], positions[k], positions[k + 1], t)),
                                 ToQuat(CurveData::Span(rotations[k - 1], rotations[k], rotations[k + 1], t))};
    };
    std::array<Vec4, Steps> stepPositions, stepRotations;
    for (size_t step = 0; step < Steps; ++step) {
        const CurveData::Sample at = spanAt(static_cast<float>(step));
        float bow = 0;
        if (step + 1 < Steps) {
            const CurveData::Sample middle = spanAt(static_cast<float>(step) + 0.5f);
            const Vec3 chordMiddle = (at.Position + spanAt(static_cast<float>(step + 1)).Position) / 2.f;
            bow = 4 * glm::dot(middle.Position - chordMiddle, Normalized(middle.Rotation) * Axis::Right);
        }
        stepPositions[step] = {at.Position, bow};
        stepRotations[step] = ToVector(at.Rotation);
    }
    ShaderValues& globals = ShaderGlobals();
    globals.SetVectorArray("_Positions", positions);
    globals.SetVectorArray("_Rotations", rotations);
    globals.SetVectorArray("_StepPositions", stepPositions);
    globals.SetVectorArray("_StepRotations", stepRotations);
    globals.SetInt("_Part", part);
}

Vec3 CurveShaderFeed::Bend(Vec3 point) const {
    const auto at = curveData->Evaluate(point.z).value_or(
        CurveData::Sample{curveData->Positions.back(), curveData->Rotations.back()});
    const Vec3 across = Normalized(at.Rotation) * Vec3(point.x * curveData->CurveScaleX, point.y, 0);
    return towardsPivot * (at.Position + across - pivot.Position) + Vec3(0, 0, pivotZ);
}

Bounds CurveShaderFeed::BendBounds(const Bounds& straight) const {
    if (straight.IsEmpty()) return straight;
    const float length = straight.Size().z;
    const int steps = Clamp(CeilToInt(length / CullingStep), 1, 8);
    Bounds bent;
    for (int step = 0; step <= steps; ++step) {
        const float z = straight.Min.z + length * static_cast<float>(step) / static_cast<float>(steps);
        // The bend is linear across the road, so three corners of a cross-section give the fourth.
        const Vec3 low = Bend({straight.Min.x, straight.Min.y, z});
        const Vec3 right = Bend({straight.Max.x, straight.Min.y, z});
        const Vec3 high = Bend({straight.Min.x, straight.Max.y, z});
        for (Vec3 corner : {low, right, high, right + high - low}) bent.Encapsulate(corner);
    }
    return bent;
}

}  // namespace vx
