/*
 * Drives two bars and three sets of glowing images from one nitro reading. `Set` moves the back
 * bar at once and plays the gain effect when the fill has risen, while `OnLateUpdate` lets the
 * front bar and the glows catch up frame by frame. `OnWake` has to come first, because it records
 * the template alphas before zeroing them.
 */
#include "modes/hud/UIIngameHUD_Nitro.h"

#include "base/Scheduler.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UIIngameHUD_Nitro);

namespace {

constexpr float MiddlingTankWidth = 750;
// Shares of the remaining way, a second.
constexpr float GlowSpeed = 10;
constexpr float FillSpeed = 5;
constexpr float DrainSpeed = 10;

}  // namespace

std::vector<UIIngameHUD_Nitro::Glow> UIIngameHUD_Nitro::TakeGlows(const std::vector<Ref<GuiRect>>& images) {
    std::vector<Glow> glows;
    for (const auto& image : images) glows.push_back({image, image->Alpha()});
    return glows;
}

void UIIngameHUD_Nitro::SetGlow(const std::vector<Glow>& glows, float strength) {
    for (const auto& [image, fullAlpha] : glows) image->SetAlpha(fullAlpha * strength);
}

void UIIngameHUD_Nitro::OnWake() {
    plainGlows = TakeGlows(activeGlow);
    boostedGlows = TakeGlows(activeGlowBoosted);
    hastedGlows = TakeGlows(activeGlowHasted);
    // Nothing glows before the first frame.
    for (const auto* glows : {&plainGlows, &boostedGlows, &hastedGlows}) SetGlow(*glows, 0);
    goNitroAddedFX->SetActive(false);
}

void UIIngameHUD_Nitro::Set(float tankSize, float fill, bool active, bool boosted, bool hasted) {
    isActive = active;
    isBoosted = boosted;
    isHasted = hasted;
    // Only the first call sets the width: a `tankSize` of 0 gives 450, 0.5 gives 750 and 1 gives
    // 1050.
    if (!std::exchange(isWidthSet, true)) trScalable->SetWidth(Lerp(0.6f, 1.4f, Clamp01(tankSize)) * MiddlingTankWidth);
    goActive->SetActive(active);
    if (Approximately(fill, lastProgress)) return;
    pbBack->Set(fill);
    if (fill > lastProgress) OnNitroAdded(fill - lastProgress);
    lastProgress = fill;
}

Task<> UIIngameHUD_Nitro::OnNitroAdded(float amount) {
    goNitroAddedFX->SetActive(false);
    // A frame spent switched off lets a new gain restart an effect that is still showing.
    co_await NextFrame();
    goNitroAddedFX->SetActive(true);
    txtNitroAddedFXAmount->SetText(fmt::format("+{}%", RoundToInt(amount * 100)));
}

void UIIngameHUD_Nitro::OnLateUpdate(float deltaTime) {
    // At 60 frames a second this covers a sixth of the remaining way per frame; the clamp keeps a
    // long frame from overshooting.
    glowA = Lerp(glowA, isActive || lastProgress == 1 ? 1.f : 0.f, Clamp01(GlowSpeed * deltaTime));
    // Boost replaces the plain glow, whereas haste is laid over whichever of the two is showing.
    SetGlow(plainGlows, isBoosted ? 0 : glowA);
    SetGlow(boostedGlows, isBoosted ? glowA : 0);
    SetGlow(hastedGlows, isHasted ? glowA : 0);

    const float speed = pbBack->Get() > pb->Get() ? FillSpeed : DrainSpeed;
    pb->Set(Lerp(pb->Get(), pbBack->Get(), Clamp01(speed * deltaTime)));
}

}  // namespace vx
