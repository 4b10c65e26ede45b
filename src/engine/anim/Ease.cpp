/*
 * Turns linear progress into eased progress. Each power or back shape is written once, in its In
 * form, and Out and InOut mirror it.
 */
#include "engine/anim/Ease.h"

#include "base/Math.h"

namespace vx {
namespace {

/// Overshoots by a tenth.
constexpr float BackStrength = 1.70158f;

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
// Dips below zero until t is about 0.63, so its mirrored Out form passes 1 before settling.
float Back(float t) {
    return t * t * ((BackStrength + 1) * t - BackStrength);
}

using Shape = float (*)(float);

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
float InOut(Shape in, float t) {
    // The halves meet at 0.5, provided the shape gives 1 at 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Because of these limits, Step holds 0 until t reaches 1 and then jumps.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
    }
    return t;
}

}  // namespace vx
