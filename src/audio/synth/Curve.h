// The shapes and timed glides that the engine simulator and the synthesiser are made of.
#pragma once

namespace vx::ZQ_EngineSound {

namespace Utils {

constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Smooth(float target, float current, float smoothness) {
    return current + (target - current) / smoothness;
}

}  // namespace Utils

namespace Curve {

enum eCurveType { CURVE_TYPE_LINEAR, CURVE_TYPE_S_CURVE, CURVE_TYPE_SINE };

/// Maps 0..1 onto 0..1.
float Convert(float x, eCurveType type);

}  // namespace Curve

/// A value on its way from a start to an end. A duration of 0 or less is complete at once.
class Interpolation {
public:
    void Init(float start, float end, float duration, Curve::eCurveType curveType = Curve::CURVE_TYPE_LINEAR);
    float Update(float deltaTime);
    float Update(float deltaTime, float newEnd);

    [[nodiscard]] float GetValue() const;
    [[nodiscard]] float Percentage() const;
    [[nodiscard]] bool IsFinished() const { return mDuration <= 0 || mElapsedTime > mDuration; }

private:
    float mStart = 0;
    float mEnd = 0;
    float mDuration = 1;
    float mElapsedTime = 0;
    Curve::eCurveType mCurveType = Curve::CURVE_TYPE_LINEAR;
};

/// A cosine that fades out around a constant. A fade of 0 or less is complete at once.
struct Oscillation {
    float Amp = 0;
    float Freq = 0;
    float FadeDuration = 0;
    float Phase = 0;  ///< In turns.
    float ConstantOffset = 0;
    float elapsed = 0;

    float Update(float deltaTime);
    [[nodiscard]] float Percentage() const;
    [[nodiscard]] bool IsFinished() const { return FadeDuration <= elapsed; }
};

}  // namespace vx::ZQ_EngineSound
