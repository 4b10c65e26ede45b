#include "race/camera/DepthRenderer.h"

#include "engine/render/Gpu.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(DepthRenderer);

/// A camera with any effect draws into such a target, so only the copy is left to do.
void DepthRenderer::Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    Gpu::Blit(source, destination);
}

}  // namespace vx
