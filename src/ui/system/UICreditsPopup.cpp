/*
 * Plays the credits in one coroutine: it hides the close button and the lines, brings the lines in
 * one after another and then returns the button. The popup can go away during a wait, so its life
 * is checked before it is used again.
 */
#include "ui/system/UICreditsPopup.h"

#include "base/Scheduler.h"
#include "core/plain/ListUtils.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

constexpr auto TitleTime = 2300ms;
constexpr auto LineTime = 350ms;
constexpr auto ClosingTime = 500ms;

}  // namespace

VX_COMPONENT(UICreditsPopup);

void UICreditsPopup::InitComponents() {
    btnClose->Click = {this, &UIPanelBase::Close};
    StartAnim();
}

Task<> UICreditsPopup::StartAnim() {
    btnClose->SetActive(false);
    // A copy is shuffled, so `names` keeps its own order.
    std::vector lines = names;
    ListUtils::Shuffle(lines);
    for (const auto& line : lines) line->SetActive(false);

    co_await Delay(TitleTime);
    for (size_t i = 0; i < lines.size() && IsAlive(); ++i) {
        lines[i]->SetActive(true);
        // With an offset of 300 and a spacing of 50, the lines stand at 300, 250, 200 and so on.
        lines[i]->GetComponent<GuiRect>()->SetOffset({0, firstLineOffset - lineSpacing * static_cast<float>(i)});
        lines[i]->GetComponent<Animator>()->Play(i % 2 == 0 ? "UICreditsName2" : "UICreditsName1");
        co_await Delay(LineTime);
    }
    co_await Delay(ClosingTime);
    if (IsAlive()) btnClose->SetActive(true);
}

}  // namespace vx
