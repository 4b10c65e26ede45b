/// Components that let a template give a mesh's material values of its own. Interface images need neither: their tint,
/// fill and saturation are theirs alone already.
#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"

namespace vx {

class Material;

class UIMaterialInstance : public Component {
public:
    void OnWake() override;

    BOOST_DESCRIBE_CLASS(UIMaterialInstance, (Component), (), (), ())
};

/// Writes one shader value: `vectorValue` in every frame, or once a random one of `vectorValueRandom`. Numbers, colours
/// and vectors are all four floats to a shader.
class UIMaterialAnimator : public Component {
public:
    Vec4 vectorValue;

    void OnStart() override;
    void OnUpdate(float deltaTime) override;

private:
    std::string paramName;
    bool randomize = false;
    std::vector<Vec4> vectorValueRandom;
    Ref<Material> mat;

    BOOST_DESCRIBE_CLASS(UIMaterialAnimator, (Component), (vectorValue), (), (paramName, randomize, vectorValueRandom))
};

}  // namespace vx
