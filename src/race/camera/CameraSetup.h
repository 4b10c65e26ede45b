/// The race's camera with what travels with it: the weather, the post effect and the reflection rig. It sets itself
/// up for the player's graphics quality.
#pragma once

#include "engine/scene/Component.h"
#include "race/GameState.h"

namespace vx {

class Camera;
class ParabolicReflection;
class ParticleSystem;
class Posteffect;
class Texture;
struct BloomParameters;
struct ColorGradingParameters;

class CameraSetup final : public Component {
public:
    void OnWake() override;
    void OnLateUpdate(float deltaTime) override;
    void OnDestroy() override;

    void SetRain(bool on);
    void SetSnow(bool on);
    /// These three do nothing without a post effect.
    void SetDefaultContrast(const ColorGradingParameters& parameters);
    void SetDefaultBloom(const BloomParameters& parameters);
    void SetRadialBlurIntensity(float intensity);
    /// How fast things rush by, 0 to 1, for the shaders and the radial blur.
    void SetMotionIntensity(float intensity);
    void SetSnowSpeed(float ratio);
    /// On low quality the reflection rig goes as the race begins.
    bool DropsReflectionWhenRacing() const { return lowGraphics && ParabolicReflection; }

    Ref<vx::Camera> Camera;
    /// Empty on low quality.
    OptionalRef<vx::Posteffect> Posteffect;
    OptionalRef<vx::ParabolicReflection> ParabolicReflection;

private:
    void PlaceReflectionRig();
    void OnGameStateChanged(GameState state);

    Ref<Texture> RainDropTex, NitroFXTex;
    Ref<ParticleSystem> PS_Rain, PS_Snow;
    bool lowGraphics = false;

    BOOST_DESCRIBE_CLASS(CameraSetup, (Component), (Camera, Posteffect, ParabolicReflection), (),
                         (RainDropTex, NitroFXTex, PS_Rain, PS_Snow))
};

}  // namespace vx
