/// What the interface framework needs of the screens above it. A panel takes a role by deriving from it, and is then
/// found with `UIController::GetPanel<Role>()`.
#pragma once

#include "base/Delegate.h"
#include "base/Enum.h"
#include "base/Task.h"

namespace vx {

class TopBarRole {
public:
    virtual ~TopBarRole() = default;
    /// A `backAction` that is set runs in place of the bar's own way back.
    virtual void ShowBackButton(bool show, bool showAll, Action backAction) = 0;
    /// Takes the back button away for the length of a show, and leaves its action as it is.
    virtual void ShowBackButtonPatch(bool show) = 0;
    virtual void ShowSecondaryMenus(bool show) = 0;
    virtual void RefreshTopbar() = 0;
};

class MainMenuRole {
public:
    virtual ~MainMenuRole() = default;
    /// Ends after the last of the popups that greet the player.
    virtual Task<> ShowOffersAndNews() = 0;
    virtual void ShowGUI(bool show) = 0;
    virtual void RefreshBadges() = 0;
    virtual void HideCarMenuPaint() = 0;
    virtual void HideCarShowOff() = 0;
    virtual bool IsTutorialChestEnabled() const = 0;
    /// The marker on the first chest slot while the chest tutorial waits for its chest.
    virtual void ShowChestTutorialWait(bool show) = 0;
};

/// The tab on which the shop opens; its only parameter.
VX_ENUM(ShopOpenType, None = 0, Offers = 1, Bundles = 2, Soft = 3);

class ShopRole {
public:
    using OpenType = ShopOpenType;

    virtual ~ShopRole() = default;
    virtual void JumpToTab(OpenType tab) = 0;
};

/// The car selection before a race leaves its outcome here, for its opener to read once it has closed.
struct CarSelectRole {
    static inline bool DidNotSelectCar = false;
};

/// The 3D scene behind the menus, which is no panel: it makes itself known with `UIController::SetShowroom`.
class ShowroomRole {
public:
    virtual ~ShowroomRole() = default;
    virtual void NeedRendering(bool needed) = 0;
    /// While a popup's cover hides it, it need not be drawn afresh.
    virtual void HoldStill(bool still) = 0;
};

}  // namespace vx
