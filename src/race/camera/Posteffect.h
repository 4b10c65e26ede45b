/// Works over a camera's picture with the shader "Drevlin/Posteffect": radial blur, bloom and colour grading.
/// Each has a default set of parameters, and a live one that starts as its copy when it is first needed.
#pragma once

#include <optional>

#include "base/Task.h"
#include "data/arenas/PosteffectParameters.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace vx {

struct RadialBlurParameters {
    Ref<Texture> Mask;
    float SampleDist = 0.17f;
    float SampleStrength = 2.09f;
    /// The size of the reduced pictures, as a share of the full one.
    float BlurSize = 0.25f;
    Ref<Texture> LensDirtTex;
};
BOOST_DESCRIBE_STRUCT(RadialBlurParameters, (), (Mask, SampleDist, SampleStrength, BlurSize, LensDirtTex))

class Posteffect final : public CameraEffect {
public:
    /// The speed at which `LerpContrast` arrives before it returns.
    static constexpr float AtOnce = std::numeric_limits<float>::max();

    static bool CanUsePosteffect();

    /// Of the finished picture: the target texture's, or else the screen's.
    int Width() const;
    int Height() const;
    /// None is the screen.
    void SetTargetTexture(Ref<RenderTexture> texture);

    void SetDefaultContrastParameters(ColorGradingParameters value) { defaultContrastParameters = std::move(value); }
    void SetDefaultRadialBlurParameters(RadialBlurParameters value) { defaultRadialBlurParameters = std::move(value); }
    void SetDefaultBloomParameters(BloomParameters value) { defaultBloomParameters = value; }
    ColorGradingParameters GetDefaultContrastParametersCopy() const { return defaultContrastParameters; }
    RadialBlurParameters GetDefaultRadialBlurParametersCopy() const { return defaultRadialBlurParameters; }
    BloomParameters GetDefaultBloomParametersCopy() const { return defaultBloomParameters; }

    /// The live sets; a change shows from the next frame.
    ColorGradingParameters& GetContrastParameters();
    RadialBlurParameters& GetRadialBlurParameters();
    BloomParameters& GetBloomParameters();
    ColorGradingParameters GetContrastParametersCopy() { return GetContrastParameters(); }
    RadialBlurParameters GetRadialBlurParametersCopy() { return GetRadialBlurParameters(); }
    BloomParameters GetBloomParametersCopy() { return GetBloomParameters(); }
    /// Blends the live grading to the target in 1 / `speed` seconds, ending any blend that is under way.
    Task<> LerpContrast(ColorGradingParameters target, float speed);

    /// What is switched off is skipped, and leaves the picture as it is.
    void SetContrastEnhanceEnabled(bool on) { isContrastEnhanceEnabled = on; }
    void SetRadialBlurEnabled(bool on) { isRadialBlurEnabled = on; }
    void SetBloomEnabled(bool on) { isBloomEnabled = on; }

    void OnWake() override;
    void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;
    /// Applies what is switched on as it now stands to a picture of the frame's size.
    void Prewarm() override;

private:
    void Draw(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination,
              const ColorGradingParameters& grading, const RadialBlurParameters& blur, const BloomParameters& bloom);
    Ref<RenderTexture> Overlay(const Ref<RenderTexture>& reduced, const RadialBlurParameters& blur,
                               const ColorGradingParameters& grading);
    Ref<RenderTexture> Bloom(const Ref<RenderTexture>& reduced, Vec2 fullSize, const BloomParameters& parameters);
    void SetGrading(const ColorGradingParameters& grading);

    Ref<Material> material;
    int blurIterations = 2;
    ColorGradingParameters defaultContrastParameters;
    RadialBlurParameters defaultRadialBlurParameters;
    BloomParameters defaultBloomParameters;
    std::optional<ColorGradingParameters> currentContrastParameters;
    std::optional<RadialBlurParameters> currentRadialBlurParameters;
    std::optional<BloomParameters> currentBloomParameters;
    bool isContrastEnhanceEnabled = true, isRadialBlurEnabled = true, isBloomEnabled = true;
    unsigned latestBlend = 0;

    BOOST_DESCRIBE_CLASS(Posteffect, (CameraEffect), (), (), (blurIterations, defaultRadialBlurParameters))
};

}  // namespace vx
