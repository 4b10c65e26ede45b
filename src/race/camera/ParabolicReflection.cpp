/*
 * Gives the two cameras their render targets and publishes these to the shaders, until OnDisable
 * withdraws them.
 */
#include "race/camera/ParabolicReflection.h"

#include "engine/render/Camera.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

void Publish(const Ref<Texture>& up, const Ref<Texture>& down) {
    ShaderGlobals().SetTexture("_DualEnvironmentUp", up);
    ShaderGlobals().SetTexture("_DualEnvironmentDown", down);
    // Needs both textures, so publishing two nulls also switches the keyword off.
    ShaderGlobals().SetKeyword(ParabolicReflection::Keyword, up && down);
}

}  // namespace

VX_COMPONENT(ParabolicReflection);

void ParabolicReflection::Init() {
    CameraUp->Target = RenderTexture::Create(TextureUpRes, TextureUpRes, {.Depth = true});
    // Halved on each side: a figure of 256 gives 128 by 128 pixels.
    CameraDown->Target = RenderTexture::Create(TextureDownRes / 2, TextureDownRes / 2, {.Depth = true});
    Publish(CameraUp->Target, CameraDown->Target);
}

/// A wet road would go on mirroring the last picture.
void ParabolicReflection::OnDisable() {
    Publish(nullptr, nullptr);
}

}  // namespace vx
