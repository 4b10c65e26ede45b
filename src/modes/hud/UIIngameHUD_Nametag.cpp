#include "modes/hud/UIIngameHUD_Nametag.h"

#include "base/Clock.h"
#include "data/GeneralData.h"
#include "engine/gui/Canvas.h"
#include "engine/scene/ComponentType.h"
#include "modes/hud/RaceProjection.h"
#include "services/social/FacebookManager.h"

namespace vx {

VX_COMPONENT(UIIngameHUD_Nametag);

namespace {

/// The square of the distance at which a tag has faded away.
constexpr float SquaredRange = 15000;
/// Half a tag's width, its lean and the screen's margin, so that a tag at the screen's edge keeps that margin.
constexpr float SideMargin = 176;
/// The lowest anchor: the label of a tag, and the line under it for a car behind, then keep the screen's bottom margin.
constexpr float LowestY = 20;
/// Between the tags of the cars behind the camera.
constexpr float Spacing = 230;
// Shares of the remaining way, a second.
constexpr float MoveSpeed = 10;
constexpr float FadeSpeed = 3;

}  // namespace

void UIIngameHUD_Nametag::Set(const HUDCarInfo& racer, const HUDCarInfo& player) {
    if (std::exchange(lastPos, racer.position) != racer.position) Extensions::SetText(txtPos, racer.position);
    txtName->SetText(racer.playerName);
    goCrashed->SetActive(racer.isCrashed);
    goFinished->SetActive(racer.isFinished);
    ShowPicture(racer);

    const Vec3 gap = racer.worldPos - player.worldPos;
    const float farness = std::min(glm::dot(gap, gap) / SquaredRange, 1.f);
    const bool isBehind = player.position < racer.position;
    const float weight = isBehind ? 1 : std::max(1 - farness, 0.5f);
    const Vec3 anchor = racer.worldPos + Axis::Up * ((1 - weight) * 5 + 2);
    line->Set(1.1f - weight);

    const bool showsDistance =
        !racer.isFinished && (isBehind || (weight < 0.75f && racer.position == player.position - 1));
    txtDist->SetActive(showsDistance);
    if (showsDistance) Extensions::SetText(txtDist, static_cast<int>(glm::distance(player.worldPos, anchor)));

    cg->SetAlpha(isBehind ? 1 : Lerp(cg->Alpha(), (1 - farness) / 2, Clamp01(FadeSpeed * Clock::DeltaTime())));
    Owner()->SetLocalScale(Vec3(Vec2(Clamp01(2 * cg->Alpha())), 1));
    MoveTo(anchor, racer, player);
    label->SetAlpha(1);
}

void UIIngameHUD_Nametag::GiveWayTo(const UIIngameHUD_Nametag& other) {
    if (other.label->Alpha() > 0 && Extensions::Overlaps(*label, *other.label)) label->SetAlpha(0);
}

void UIIngameHUD_Nametag::MoveTo(Vec3 anchor, const HUDCarInfo& racer, const HUDCarInfo& player) {
    const float width = Canvas::Size().x;
    Vec3 screenPos = ProjectToCanvas(anchor);
    if (screenPos.z < 0) {
        const float side = racer.worldPos.x < player.worldPos.x ? -1 : 1;
        screenPos = {width / 2 + side * static_cast<float>(racer.position - player.position) * Spacing, LowestY, 0};
    }
    const Vec2 target{std::clamp(screenPos.x, SideMargin, width - SideMargin), std::max(screenPos.y, LowestY)};
    const float share = std::exchange(isPlaced, true) ? Clamp01(MoveSpeed * Clock::DeltaTime()) : 1;
    const auto rect = GetComponent<GuiRect>();
    rect->SetWorldPosition(glm::mix(rect->WorldPosition(), target, share));
}

void UIIngameHUD_Nametag::ShowPicture(const HUDCarInfo& racer) {
    if (!imgPlayerIcon) return;
    if (std::exchange(botId, racer.botId) != racer.botId)
        if (const BotData* bot = GeneralData::GetData()->GetBotData(botId))
            Extensions::SetSprite(imgPlayerIcon, bot->Picture);
    if (fbId == racer.fbId) return;
    fbId = racer.fbId;
    FacebookManager::SetImageFBPicture(fbId, imgPlayerIcon);
}

}  // namespace vx
