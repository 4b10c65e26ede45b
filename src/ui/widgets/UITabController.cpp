/*
 * Binds the tab buttons on waking, picks the default tab on starting, and moves the selection in
 * `SelectTab`. That sets `tab` before its first wait, so a repeated call for the same tab is
 * ignored while the old content still plays its way out. The new content and `OnTabChanged` come
 * after that.
 */
#include "ui/widgets/UITabController.h"

#include "base/Scheduler.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UITabController);

namespace {

bool PlayClip(const SceneObject& content, const std::string& clip) {
    const auto animator = content.GetComponent<Animator>();
    return !clip.empty() && animator && animator->Play(clip);
}

}  // namespace

void UITabController::OnWake() {
    // A tab that was selected before waking keeps its content on show.
    if (tab == -1)
        for (const auto& content : goTabContent) content->SetActive(false);
    for (int i = 0; i < std::ssize(btnTabs); ++i) {
        (isClickEvent ? btnTabs[i]->Click : btnTabs[i]->PointerDown) = {this, [this, i] { SelectTab(i, true); }};
        btnTabs[i]->ClickDisabled = {this, [this, i] { SelectDisabledTab(i); }};
    }
}

void UITabController::OnStart() {
    if (selectDefaultTab && tab == -1) SelectTab(0);
}

Task<> UITabController::SelectTab(int index, bool isButtonClick) {
    if (index == tab) co_return;
    tab = index;
    for (int i = 0; i < std::ssize(btnTabs); ++i) i == tab ? btnTabs[i]->Select(true) : btnTabs[i]->UnSelect();

    for (int i = 0; i < std::ssize(goTabContent); ++i) {
        if (i == tab || !goTabContent[i]->IsActiveSelf()) continue;
        if (PlayClip(*goTabContent[i], tabContentAnimOut)) co_await Delay(200ms);
        // The controller may be destroyed during the wait, and its members must not be touched
        // after that.
        if (!IsAlive()) co_return;
        goTabContent[i]->SetActive(false);
    }
    // A tab without content is still selected and reported.
    if (tab >= 0 && tab < std::ssize(goTabContent)) {
        goTabContent[tab]->SetActive(true);
        PlayClip(*goTabContent[tab], tabContentAnimIn);
    }
    OnTabChanged(tab, isButtonClick);
}

void UITabController::SelectFirstTab() {
    const auto first = std::ranges::find_if(btnTabs, [](const auto& button) { return button->Enabled; });
    // With every tab disabled the selection stays as it is.
    if (first != btnTabs.end()) SelectTab(static_cast<int>(first - btnTabs.begin()));
}

void UITabController::SetTabBadge(int index, int number) {
    if (index >= 0 && index < std::ssize(btnTabs)) btnTabs[index]->SetBadge(number);
}

}  // namespace vx
