/*
 * Shows how long filling the tank would take and starts the refill on the server. The time is
 * worked out once, when the popup is set up, and does not count down while it is open.
 */
#include "core/plain/TimeUtils.h"
#include "engine/scene/ComponentType.h"
#include "player/rows/VehicleSaveData.h"
#include "server/ServerManager.h"
#include "ui/UIPanelBase.h"

namespace vx {

/// Offers to start refilling a car's tank. Parameters: the car's row.
class UIRefillFuelStartPopup : public UIPanelBase {
    void InitComponents() override;
    Task<> OnBtnStart();

    Ref<Text> txtTime;
    Ref<UIButton> btnStart;
    Ref<VehicleSaveData> vehicleSaveData;

    BOOST_DESCRIBE_CLASS(UIRefillFuelStartPopup, (UIPanelBase), (), (), (txtTime, btnStart))
};

VX_COMPONENT(UIRefillFuelStartPopup);

void UIRefillFuelStartPopup::InitComponents() {
    vehicleSaveData = paramList.Get<Ref<VehicleSaveData>>(0);
    btnStart->Click = {this, &UIRefillFuelStartPopup::OnBtnStart};

    // One reading of the clock serves as both start and base of the end, so the text is exactly
    // the refill time.
    const DateTime now = ServerManager::Now();
    const DateTime fullAt = now.AddMinutes(vehicleSaveData->GetFuelRefillTimeByMissingFuel(now));
    Extensions::SetText(txtTime, TimeUtils::GetFormattedRemainingTimeInText(now, fullAt));
}

Task<> UIRefillFuelStartPopup::OnBtnStart() {
    // Keeps a second press from sending the command again while the first is under way.
    btnStart->Disable();
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_vehicleStartRefill, {vehicleSaveData->Type});
    if (IsAlive()) Close();
}

}  // namespace vx
