/// The small objects of the scene "Splash", besides its entry component and its panel.
#pragma once

#include "ui/UIPanelBase.h"

namespace vx {

class Texture;

/// Lives from one start-up to the next restart.
class SplashScene : public Component {
public:
    /// Destroys the one that exists, if any.
    static void Destroy();

    /// For the shaders' effect on a newly fitted item, as "_InstallFXTex".
    Ref<Texture> VehicleItemInstallFX;

    void OnWake() override;

    BOOST_DESCRIBE_CLASS(SplashScene, (Component), (VehicleItemInstallFX), (), ())
};

/// A logo that closes by itself.
class UILogoSplashMenu : public UIPanelBase {
    void InitComponents() override { CloseSoon(); }
    Task<> CloseSoon();

    BOOST_DESCRIBE_CLASS(UILogoSplashMenu, (UIPanelBase), (), (), ())
};

/// Marks an object that is of no use once the game runs.
class StartGameFromSplash : public Component {
public:
    void OnWake() override { Owner()->Destroy(); }

    BOOST_DESCRIBE_CLASS(StartGameFromSplash, (Component), (), (), ())
};

}  // namespace vx
