/// Sends its camera's picture through a target with a depth buffer of its own, and copies that to the screen.
#pragma once

#include "engine/render/Camera.h"

namespace vx {

class DepthRenderer final : public CameraEffect {
public:
    void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

    BOOST_DESCRIBE_CLASS(DepthRenderer, (CameraEffect), (), (), ())
};

}  // namespace vx
