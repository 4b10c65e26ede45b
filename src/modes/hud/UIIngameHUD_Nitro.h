/// The HUD's nitro bar. It is as wide as the tank is large, and glows while the tank burns or is full.
#pragma once

#include "ui/widgets/UIProgressBar.h"

namespace vx {

class UIIngameHUD_Nitro : public Component {
public:
    /// `tankSize` is 1 for the largest tank, and `fill` the share that is in it.
    void Set(float tankSize, float fill, bool active, bool boosted, bool hasted);
    bool IsActive() const { return isActive; }

    void OnWake() override;
    void OnLateUpdate(float deltaTime) override;

private:
    /// A glow is drawn at the alpha that its template gives it, times the glow's strength.
    struct Glow {
        Ref<GuiRect> Image;
        float FullAlpha;
    };
    static std::vector<Glow> TakeGlows(const std::vector<Ref<GuiRect>>& images);
    static void SetGlow(const std::vector<Glow>& glows, float strength);

    Task<> OnNitroAdded(float amount);

    /// The back bar shows the fill at once, and the front one follows it.
    Ref<UIProgressBar> pb, pbBack;
    Ref<GuiRect> trScalable;
    Ref<SceneObject> goActive, goNitroAddedFX;
    Ref<Text> txtNitroAddedFXAmount;
    std::vector<Ref<GuiRect>> activeGlow, activeGlowBoosted, activeGlowHasted;
    std::vector<Glow> plainGlows, boostedGlows, hastedGlows;

    bool isActive = false, isBoosted = false, isHasted = false;
    bool isWidthSet = false;
    float glowA = 0;
    float lastProgress = 0;

    BOOST_DESCRIBE_CLASS(UIIngameHUD_Nitro, (Component), (), (),
                         (pb, pbBack, trScalable, goActive, goNitroAddedFX, txtNitroAddedFXAmount, activeGlow,
                          activeGlowBoosted, activeGlowHasted))
};

}  // namespace vx
