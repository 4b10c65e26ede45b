#include "race/camera/Posteffect.h"

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/content/AssetManager.h"
#include "engine/render/Gpu.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

constexpr const char* ShaderName = "Drevlin/Posteffect";
enum Pass : size_t { PASS_COLOR_THRESHOLD, PASS_RADIAL_BLUR_AND_LENS_DIRT, PASS_BLUR, PASS_COMBINE };
constexpr float BloomReduction = 8;

/// Whole pixels, and at least one.
Ref<RenderTexture> BorrowPicture(Vec2 size) {
    return RenderTexture::Borrow(std::max(FloorToInt(size.x), 1), std::max(FloorToInt(size.y), 1));
}

Vec2 SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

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
    return static_cast<bool>(Shader::Find(ShaderName));
}

void Posteffect::OnWake() {
    if (CanUsePosteffect())
        material = Material::Create(Shader::Find(ShaderName));
    else
        Remove();
}

int Posteffect::Width() const {
    return RoundToInt(Owner()->GetComponent<Camera>()->PixelSize().x);
}

int Posteffect::Height() const {
    return RoundToInt(Owner()->GetComponent<Camera>()->PixelSize().y);
}

void Posteffect::SetTargetTexture(Ref<RenderTexture> texture) {
    Owner()->GetComponent<Camera>()->Target = std::move(texture);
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
    Draw(source, destination, GetContrastParameters(), GetRadialBlurParameters(), GetBloomParameters());
}

void Posteffect::Prewarm() {
    if (!material) return;
    // The driver's shaders depend on the pictures that they read, so these are the frame's own, which its first frame
    // then takes from the pool. The live sets are read without being made, as each starts as a copy of the defaults
    // only when it is first needed.
    const Camera& camera = *Owner()->GetComponent<Camera>();
    Draw(camera.BorrowPicture(), camera.Target,
         currentContrastParameters ? *currentContrastParameters : defaultContrastParameters,
         currentRadialBlurParameters ? *currentRadialBlurParameters : defaultRadialBlurParameters,
         currentBloomParameters ? *currentBloomParameters : defaultBloomParameters);
}

void Posteffect::Draw(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination,
                      const ColorGradingParameters& grading, const RadialBlurParameters& blur,
                      const BloomParameters& bloom) {
    Ref<RenderTexture> overlay;
    if (isRadialBlurEnabled || isBloomEnabled) {
        const Ref<RenderTexture> reduced = BorrowPicture(SizeOf(*source) * blur.BlurSize);
        Gpu::Blit(source, reduced);
        material->SetTexture("_BloomTex", isBloomEnabled ? Bloom(reduced, SizeOf(*source), bloom) : nullptr);
        overlay = Overlay(reduced, blur, grading);
    }

    SetGrading(isContrastEnhanceEnabled ? grading : ColorGradingParameters());
    material->SetTexture("_RadialBlurTex", overlay);
    Gpu::Blit(source, destination, *material, PASS_COMBINE);
    // The borrowed pictures go back to the pool only once nothing refers to them.
    for (const char* borrowed : {"_RadialBlurTex", "_BloomTex"}) material->SetTexture(borrowed, nullptr);
}

/// The radial blur with its lens dirt, when it is on, and the bloom, in one picture of the reduced size.
Ref<RenderTexture> Posteffect::Overlay(const Ref<RenderTexture>& reduced, const RadialBlurParameters& blur,
                                       const ColorGradingParameters& grading) {
    material->SetFloat("_SampleDist", blur.SampleDist);
    material->SetFloat("_SampleStrength", isRadialBlurEnabled ? blur.SampleStrength : 0);
    material->SetTexture("_RadialBlurMaskTex", blur.Mask);
    material->SetTexture("_LensDirtTex", isRadialBlurEnabled ? blur.LensDirtTex : nullptr);
    material->SetFloat("_LensDirtThreshold", grading.LensDirtThreshold);
    const Ref<RenderTexture> overlay = BorrowPicture(SizeOf(*reduced));
    Gpu::Blit(reduced, overlay, *material, PASS_RADIAL_BLUR_AND_LENS_DIRT);
    return overlay;
}

Ref<RenderTexture> Posteffect::Bloom(const Ref<RenderTexture>& reduced, Vec2 fullSize,
                                     const BloomParameters& parameters) {
    const Ref<RenderTexture> bloom = BorrowPicture(SizeOf(*reduced)), blur = BorrowPicture(fullSize / BloomReduction);
    material->SetVector("_BloomParams", {SizeOf(*blur), parameters.Intensity, parameters.Threshold});
    Gpu::Blit(reduced, bloom, *material, PASS_COLOR_THRESHOLD);
    for (int i = 0; i < blurIterations; ++i) {
        material->SetVector("_Direction", {i, 0, 0, i});
        Gpu::Blit(bloom, blur, *material, PASS_BLUR);
        material->SetVector("_Direction", {0, i + 1, 0, i + 1});
        Gpu::Blit(blur, bloom, *material, PASS_BLUR);
    }
    return bloom;
}

void Posteffect::SetGrading(const ColorGradingParameters& grading) {
    const Ref<Texture> mask = AssetManager::LoadAsset<Texture>(grading.Mask);
    material->SetKeyword("GRADING_MASK", static_cast<bool>(mask));
    material->SetTexture("_ContrastMaskTex", mask);
    // Every pixel of the screen is graded, so all that does not depend on the pixel is worked out here. In turn: the
    // exposure in stops and the filter, where mid grey changes nothing; the saturation, about the light of the
    // exposed colour; a tint from the shadows' to the highlights' by that light; the contrast about its centre; and
    // the range from the blacks to the whites.
    const auto rgb = [](Color color) { return Vec3(color.r, color.g, color.b); };
    const Vec3 exposed = 2 * std::exp2(grading.Exposure) * rgb(grading.ColorFilter);
    const Vec3 shadows = rgb(grading.ShadowTint) * (1 + grading.Shadow);
    const Vec3 highlights = rgb(grading.HighlightTint) * (1 + grading.Highlight);
    const float range = 1 + grading.Whites - grading.Blacks;
    material->SetVector("_GradeLight", {exposed * Vec3(0.3f, 0.59f, 0.11f), 1 - grading.Saturation});
    material->SetVector("_GradeColor", {exposed * grading.Saturation, 0});
    material->SetVector("_GradeShadows", {shadows, 0});
    material->SetVector("_GradeTowardsLight", {highlights - shadows, 0});
    material->SetVector(
        "_GradeRange",
        {grading.Contrast * range, grading.Blacks + grading.ContrastCenter * (1 - grading.Contrast) * range, 0, 0});
}

}  // namespace vx
