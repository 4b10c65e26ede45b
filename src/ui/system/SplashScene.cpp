/*
 * Keeps track of the persistent splash object until Destroy removes it, and closes the logo panel
 * after 1.5 seconds.
 */
#include "ui/system/SplashScene.h"

#include "base/Scheduler.h"
#include "engine/render/ShaderValues.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

// Weak, so it does not keep the object alive. Once the object is gone Lock yields nothing, and
// Destroy has no effect.
WeakRef<SplashScene> instance;

}  // namespace

VX_COMPONENT(SplashScene);
VX_COMPONENT(UILogoSplashMenu);
VX_COMPONENT(StartGameFromSplash);

void SplashScene::OnWake() {
    instance = this;
    Owner()->MakePersistent();
    if (VehicleItemInstallFX) ShaderGlobals().SetTexture("_InstallFXTex", VehicleItemInstallFX);
}

void SplashScene::Destroy() {
    if (const auto scene = std::exchange(instance, nullptr).Lock()) scene->Owner()->Destroy();
}

Task<> UILogoSplashMenu::CloseSoon() {
    co_await Delay(1500ms);
    if (IsAlive()) Close();
}

}  // namespace vx
