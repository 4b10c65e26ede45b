/*
 * Fits the camera rig to the player's graphics quality, then passes the weather, the grading and
 * the speed on to the particles, the shaders and the post effect. `OnWake` decides once whether
 * the post effect stays, and the setters that need it test the reference each time. The reflection
 * rig is cut loose from the camera, so this component has to place it after each move and destroy
 * it at the end.
 */
#include "race/camera/CameraSetup.h"

#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "race/GameLogicManager.h"
#include "race/LocalRacer.h"
#include "race/camera/ParabolicReflection.h"
#include "race/camera/Posteffect.h"

namespace vx {

VX_COMPONENT(CameraSetup);

void CameraSetup::OnWake() {
    ShaderGlobals().SetTexture("_RainDropTex", RainDropTex);
    ShaderGlobals().SetTexture("_NitroFXTex", NitroFXTex);
    if (ParabolicReflection) {
        ParabolicReflection->Init();
        // Without a parent the rig does not turn with the camera; `PlaceReflectionRig` keeps it
        // level, just above the ground below the camera.
        ParabolicReflection->Owner()->SetParent(nullptr);
        PlaceReflectionRig();
    }

    lowGraphics = LocalRacer::Current().Quality != 1;
    Camera->FarClip = lowGraphics ? 800 : 1100;
    if (Posteffect && (lowGraphics || !Posteffect::CanUsePosteffect())) {
        Posteffect->SetEnabled(false);
        Posteffect->Remove();
        // Emptied, because the setters take a reference that is still set for an effect they can
        // write to.
        Posteffect = {};
    }
    GameLogicManager::GameStateChanged.Add({this, &CameraSetup::OnGameStateChanged});
}

void CameraSetup::OnLateUpdate(float) {
    if (ParabolicReflection) PlaceReflectionRig();
}

void CameraSetup::OnDestroy() {
    if (ParabolicReflection) ParabolicReflection->Owner()->Destroy();
}

void CameraSetup::PlaceReflectionRig() {
    const Vec3 eye = Owner()->Position();
    ParabolicReflection->Owner()->SetPositionAndRotation({eye.x, 0.1f, eye.z}, {});
}

void CameraSetup::OnGameStateChanged(GameState state) {
    // Switched off and not destroyed, since `OnLateUpdate` and `OnDestroy` still use it.
    if (state == GameState::Ingame && lowGraphics && ParabolicReflection) ParabolicReflection->SetActive(false);
}

void CameraSetup::SetRain(bool on) {
    PS_Rain->SetActive(on);
}

void CameraSetup::SetSnow(bool on) {
    PS_Snow->SetActive(on);
}

void CameraSetup::SetDefaultContrast(const ColorGradingParameters& parameters) {
    if (Posteffect) Posteffect->SetDefaultContrastParameters(parameters);
}

void CameraSetup::SetDefaultBloom(const BloomParameters& parameters) {
    if (Posteffect) Posteffect->SetDefaultBloomParameters(parameters);
}

void CameraSetup::SetRadialBlurIntensity(float intensity) {
    if (!Posteffect) return;
    // A reference to the effect's own parameters, so the writes below change it directly: an
    // intensity of 0.5 gives a distance of 0.075 and a strength of 1.
    RadialBlurParameters& blur = Posteffect->GetRadialBlurParameters();
    blur.SampleDist = Lerp(0, 0.15f, intensity);
    blur.SampleStrength = Lerp(0, 2, intensity);
}

void CameraSetup::SetMotionIntensity(float intensity) {
    static const PropertyId motionIntensity("_MotionIntensity");
    ShaderGlobals().SetFloat(motionIntensity, intensity);
    SetRadialBlurIntensity(intensity);
}

/// The faster the car, the farther ahead the flakes begin and the faster they come.
void CameraSetup::SetSnowSpeed(float ratio) {
    PS_Snow->DriftMin.z = ratio * -20;
    PS_Snow->DriftMax.z = ratio * -25;
    PS_Snow->StartSpeed = {Lerp(3, 8, ratio)};
    SceneObject& emitter = *PS_Snow->Owner();
    // Measured along the world's forward axis, so the flakes begin down the road wherever the
    // camera looks: at a ratio of 0.5, 35 metres ahead of the parent.
    emitter.SetPosition(emitter.Parent()->Position() + Axis::Forward * Lerp(10, 60, ratio));
}

}  // namespace vx
