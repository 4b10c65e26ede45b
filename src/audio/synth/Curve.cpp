/*
 * Turns elapsed time into a value, for timed glides and for a fading wobble. Both take their
 * progress from one capped helper, so a finished one holds its final value however often it is
 * updated.
 */
#include "audio/synth/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vx::ZQ_EngineSound {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Progress(float elapsed, float duration) {
    return duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
}

}  // namespace

float Curve::Convert(float x, eCurveType type) {
    switch (type) {
        case CURVE_TYPE_S_CURVE: return (1 - std::cos(Pi * x)) / 2;
        case CURVE_TYPE_SINE: return std::sin(Pi * x / 2);
        case CURVE_TYPE_LINEAR: break;
    }
    return x;
}

void Interpolation::Init(float start, float end, float duration, Curve::eCurveType curveType) {
    mStart = start;
    mEnd = end;
    mDuration = duration;
    mCurveType = curveType;
    mElapsedTime = 0;
}

float Interpolation::Update(float deltaTime) {
    mElapsedTime += deltaTime;
    return GetValue();
}

// The start and the clock stay as they are, so the value still arrives on time. Halfway along a
// linear glide from 0, moving the end from 1 to 2 gives 1.
float Interpolation::Update(float deltaTime, float newEnd) {
    mEnd = newEnd;
    return Update(deltaTime);
}

float Interpolation::GetValue() const {
    return Utils::Lerp(mStart, mEnd, Curve::Convert(Percentage(), mCurveType));
}

float Interpolation::Percentage() const {
    return Progress(mElapsedTime, mDuration);
}

float Oscillation::Update(float deltaTime) {
    elapsed += deltaTime;
    // Once the fade is over the last factor is 0, which leaves exactly ConstantOffset.
    return ConstantOffset + Amp * std::cos(2 * Pi * (Phase + Freq * elapsed)) * (1 - Percentage());
}

float Oscillation::Percentage() const {
    return Progress(elapsed, FadeDuration);
}

}  // namespace vx::ZQ_EngineSound
