/*
 * Checks the picture effects by drawing and reading pixels back. A small test picture is sent
 * through the effect with only the stage under test switched on, and single pixels are compared,
 * in the flat red area, inside the white patch or just outside it. The last test renders through
 * the camera instead, to see where the result goes.
 */
#include "race/camera/Posteffect.h"

#include "engine/render/Gpu.h"
#include "engine/render/Rendering.h"
#include "race/camera/DepthRenderer.h"
#include "tests/support/TestSupport.h"

namespace vx::test {
namespace {

constexpr int Side = 128;

class PosteffectPicture : public testing::Test {
protected:
    PosteffectPicture() {
        // Blur and bloom are switched off so that only the grading is left. A test turns on what
        // it needs.
        effect->SetRadialBlurEnabled(false);
        effect->SetBloomEnabled(false);
    }

    /// Of a dark red picture with a white patch near its top right corner.
    Color ResultAt(int x, int y) {
        Bitmap picture(Side, Side);
        for (int i = 0; i < Side * Side; ++i) {
            // Columns 100 to 119 and the top 32 rows are white. Green is zero everywhere else, so
            // green found outside the patch was spread by an effect.
            const bool isPatch = i % Side >= 100 && i % Side < 120 && i / Side < 32;
            const auto pixel =
                isPatch ? std::array<uint8_t, 4>{255, 255, 255, 255} : std::array<uint8_t, 4>{102, 0, 0, 255};
            std::ranges::copy(pixel, picture.At(i % Side, i / Side));
        }
        const auto source = RenderTexture::Create(Side, Side), result = RenderTexture::Create(Side, Side);
        Gpu::Blit(Texture::Create(picture), source);
        effect->Apply(source, result);
        const Bitmap drawn = result->ReadPixels();
        return Color32{drawn.At(x, y)[0], drawn.At(x, y)[1], drawn.At(x, y)[2]};
    }

    // Must stay declared before the effect, which is added to this camera's owner during
    // initialisation.
    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Ref<Posteffect> effect = camera->Owner()->AddComponent<Posteffect>();
};

TEST_F(PosteffectPicture, GradesByTheLiveParametersUnlessSwitchedOff) {
    // The red of 102 is 0.4. Exposure 1 doubles it to 0.8, or CC. Blacks of 0.2 give 0.2 + 0.4 ×
    // 0.8 = 0.52, or 85. Contrast 1.5 moves it away from the middle, 0.5 - 0.1 × 1.5 = 0.35, or
    // 59.
    const std::pair<ColorGradingParameters, const char*> cases[] = {
        {{}, "660000"},
        {{.Exposure = 1}, "CC0000"},
        {{.Saturation = 0}, "1F1F1F"},
        {{.Blacks = 0.2f}, "853333"},
        {{.ColorFilter = {0.25f, 0.5f, 0.5f}}, "330000"},
        {{.Contrast = 1.5f}, "590000"},
        {{.ShadowTint = {0.5f, 1, 1}}, "390000"},
        {{.Whites = 0.5f}, "990000"},
    };
    for (const auto& [grading, expected] : cases) {
        effect->GetContrastParameters() = grading;
        EXPECT_EQ(ResultAt(20, 100).ToHex(), expected);
    }
    effect->SetContrastEnhanceEnabled(false);
    // The last grading of the loop is still set, so the plain red proves that the switch bypasses
    // it.
    EXPECT_EQ(ResultAt(20, 100).ToHex(), "660000");
    EXPECT_EQ(ResultAt(110, 10).ToHex(), "FFFFFF") << "the picture stays the right way up";
}

TEST_F(PosteffectPicture, BloomSpreadsOnlyWhatIsAboveTheThreshold) {
    effect->SetBloomEnabled(true);
    effect->GetBloomParameters().Threshold = 0.6f;
    // Seven rows below the patch. White lies above the threshold of 0.6, while the red of 0.4 lies
    // below it and must come out unchanged.
    EXPECT_GT(ResultAt(110, 38).g, 0.05f);
    EXPECT_EQ(ResultAt(20, 100).ToHex(), "660000");
}

TEST_F(PosteffectPicture, RadialBlurSmearsOutwardsWithItsStrength) {
    effect->SetRadialBlurEnabled(true);
    effect->GetRadialBlurParameters().SampleDist = 0.5f;
    // Three columns beyond the patch, on the side away from the centre, so white has to be smeared
    // outwards to get here.
    EXPECT_GT(ResultAt(122, 16).g, 0.1f);
    effect->GetRadialBlurParameters().SampleStrength = 0;
    EXPECT_EQ(ResultAt(122, 16).g, 0);
}

TEST_F(PosteffectPicture, GoesToItsTargetTextureAndBackToTheScreen) {
    camera->Background = Color::Rgb(0x660000);
    camera->Owner()->AddComponent<DepthRenderer>();
    effect->GetContrastParameters().Exposure = 1;
    const auto target = RenderTexture::Create(6, 3);
    effect->SetTargetTexture(target);
    camera->Render();
    // The last pixel of the 6 by 3 target holds the background's red doubled by the exposure, so
    // the graded picture fills the texture to its corner.
    EXPECT_EQ(*target->ReadPixels().At(5, 2), 0xCC);
    EXPECT_EQ(effect->Height(), 3);
    effect->SetTargetTexture(nullptr);
    EXPECT_EQ(effect->Width(), Screen::Width());
}

}  // namespace
}  // namespace vx::test
