/*
 * Keeps an index into `options` and shows the option at it, after the clip that leads there if it
 * has one.
 */
#include "ui/widgets/UIToggle.h"

#include "base/Scheduler.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UIToggle);

void UIToggle::OnWake() {
    if (button) button->Click = {this, &UIToggle::OnClick};
    Refresh();
}

void UIToggle::SetIndex(int index) {
    idx = index;
    Refresh();
    // `Refresh` may still be waiting for its clip, so listeners can hear of the change before the
    // new option shows.
    OnChanged();
}

void UIToggle::Enable(bool enable) {
    if (button) button->Enable(enable);
}

void UIToggle::OnClick() {
    // Three options go 0, 1, 2 and back to 0. Any negative index counts as -1, so the next is 0.
    if (!options.empty()) SetIndex((std::max(idx, -1) + 1) % static_cast<int>(options.size()));
}

Task<> UIToggle::Refresh() {
    if (const auto animator = GetComponent<Animator>(); animator && idx >= 0 && idx < std::ssize(anims)) {
        animator->Play(anims[idx]);
        co_await Delay(200ms);
    }
    for (int i = 0; i < std::ssize(options); ++i) Extensions::SetActiveFast(options[i], i == idx);
}

}  // namespace vx
