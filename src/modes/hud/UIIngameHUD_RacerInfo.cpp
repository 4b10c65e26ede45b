/*
 * Writes a racer's state into a row of widgets and moves the row when its place changes. `Set`
 * compares each reading with the last one, so texts and position are touched only on a change.
 */
#include "modes/hud/UIIngameHUD_RacerInfo.h"

#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"

namespace vx {

VX_COMPONENT(UIIngameHUD_RacerInfo);

namespace {

constexpr float TopMargin = 30;
constexpr float MoveSeconds = 0.5f;

}  // namespace

void UIIngameHUD_RacerInfo::Init(const Ref<UserData>& userData) {
    uiPlayerInfo->Set(userData);
    const bool isMe = userData->Id() == UserManager::Me()->Id();
    goIsMe->SetActive(isMe);
    goIsNotMe->SetActive(!isMe);
}

void UIIngameHUD_RacerInfo::Set(const HUDCarInfo& racer, int row) {
    goCrashed->SetActive(racer.isCrashed && !racer.isFinished);
    goFinished->SetActive(racer.isFinished);
    const bool isDriving = !racer.isCrashed && !racer.isFinished;
    // -1 stands for a racer who has crashed or finished, and blanks the percentage.
    if (const int percent = isDriving ? RoundToInt(racer.progress * 100) : -1;
        std::exchange(oldProgress, percent) != percent)
        txtProgress->SetText(isDriving ? fmt::format("{}%", percent) : "");

    if (std::exchange(oldPos, racer.position) != racer.position) txtPos->SetText(fmt::format("{}.", racer.position));
    const int formerRow = std::exchange(oldRow, row);
    if (formerRow == row) return;
    GuiRect& rect = *GetComponent<GuiRect>();
    // Rows go downwards, hence the minus: with a height of 50, row 2 lies at -130.
    const float place = -(rect.height.Amount * static_cast<float>(row) + TopMargin);
    // A row without a former place jumps to its first one; only later changes slide.
    if (formerRow < 0) return rect.SetOffset({0, place});
    Tween::Value(Owner(), rect.Offset().y, place, MoveSeconds, [&rect](float y) { rect.SetOffset({0, y}); }, "place");
}

}  // namespace vx
