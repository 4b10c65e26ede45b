/// The reflection rig: two cameras that draw the layer "WorldReflection" into the textures that the road and car
/// shaders know as "_DualEnvironmentUp" and "_DualEnvironmentDown".
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vx {

class Camera;

class ParabolicReflection final : public Component {
public:
    /// On while the textures are there, so that a road drawn without them skips the work.
    static constexpr std::string_view Keyword = "DUAL_ENVIRONMENT";

    void Init();
    void OnDisable() override;

private:
    Ref<Camera> CameraUp, CameraDown;
    /// In pixels; the lower texture gets half of its figure.
    int TextureUpRes = 256, TextureDownRes = 256;

    BOOST_DESCRIBE_CLASS(ParabolicReflection, (Component), (), (), (CameraUp, CameraDown, TextureUpRes, TextureDownRes))
};

}  // namespace vx
