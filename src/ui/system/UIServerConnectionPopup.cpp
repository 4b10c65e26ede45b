/*
 * Keeps the command and, after a delay, decides by it whether the loading text appears.
 */
#include "ui/system/UIServerConnectionPopup.h"

#include "base/Scheduler.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UIServerConnectionPopup);

void UIServerConnectionPopup::InitComponents() {
    cmd = paramList.Get<ServerCmd>(0);
    ShowLoadingText();
}

Task<> UIServerConnectionPopup::ShowLoadingText() {
    co_await Delay(3s);
    // The command may have ended within the delay.
    if (IsAlive()) goLoadingText->SetActive(NeedLoadingComponents());
}

}  // namespace vx
