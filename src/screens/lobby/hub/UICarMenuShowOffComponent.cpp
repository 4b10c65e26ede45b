#include "screens/lobby/hub/UICarMenuShowOffComponent.h"

#include "engine/scene/ComponentType.h"
#include "screens/lobby/hub/UIMainMenu.h"

namespace vx {

VX_COMPONENT(UICarMenuShowOffComponent);

void UICarMenuShowOffComponent::OnDisable() {
    // Still on by itself, it is only going with the whole menu.
    if (Owner()->IsActiveSelf()) return;
    if (const auto mainMenu = Owner()->GetComponentInParent<UIMainMenu>()) mainMenu->HideCarShowOff();
}

}  // namespace vx
