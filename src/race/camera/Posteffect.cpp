#include "race/camera/Posteffect.h"

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "engine/render/Gpu.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

template <class Parameters>
Parameters& Live(std::optional<Parameters>& live, const Parameters& defaults) {
    return live ? *live : live.emplace(defaults);
}

void Blend(ColorGradingParameters& live, const ColorGradingParameters& from, const ColorGradingParameters& to,
           float t) {
    using P = ColorGradingParameters;
    for (auto field : {&P::Exposure, &P::Contrast, &P::Saturation, &P::Highlight, &P::Shadow, &P::Whites, &P::Blacks})
        live.*field = Lerp(from.*field, to.*field, t);
    for (auto field : {&P::HighlightTint, &P::ShadowTint, &P::ColorFilter})
        live.*field = Lerp(from.*field, to.*field, t);
}

}  // namespace

VX_COMPONENT(Posteffect);

bool Posteffect::CanUsePosteffect() {
    return static_cast<bool>(Shader::Find("Drevlin/Posteffect"));
}

ColorGradingParameters& Posteffect::GetContrastParameters() {
    return Live(currentContrastParameters, defaultContrastParameters);
}

RadialBlurParameters& Posteffect::GetRadialBlurParameters() {
    return Live(currentRadialBlurParameters, defaultRadialBlurParameters);
}

BloomParameters& Posteffect::GetBloomParameters() {
    return Live(currentBloomParameters, defaultBloomParameters);
}

Task<> Posteffect::LerpContrast(ColorGradingParameters target, float speed) {
    const ColorGradingParameters from = GetContrastParameters();
    const unsigned blend = ++latestBlend;
    for (float t = 0; IsAlive() && blend == latestBlend;) {
        t = speed == AtOnce ? 1 : t + Clock::DeltaTime() * speed;
        Blend(GetContrastParameters(), from, target, t);
        if (t >= 1) break;
        co_await NextFrame();
    }
}

void Posteffect::Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    Gpu::Blit(source, destination);
}

}  // namespace vx
