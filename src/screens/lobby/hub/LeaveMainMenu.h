/// How a widget outside the main menu's own buttons makes room for a full-screen menu.
#pragma once

#include "base/Scheduler.h"
#include "ui/UIController.h"

namespace vx {

/// Sends the main menu's buttons away, if there is a main menu, and ends when they have gone.
inline Task<> LeaveMainMenu() {
    if (const auto mainMenu = UIController::Instance()->GetPanel<MainMenuRole>()) mainMenu->ShowGUI(false);
    co_await Delay(200ms);
}

}  // namespace vx
