/*
 * Shows the time and the price left on a car's refill, and ends the refill by a video or a
 * payment. The tick drives the display and closes the popup once the time has run out; both
 * buttons send a server command with the car's type and wait for it.
 */
#include "core/plain/TimeUtils.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/lobby/WatchVideo.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

/// Counts down a running refill, and offers to end it at once. Parameters: the car's row.
class UIRefillFuelPopup : public UIPanelBase {
    void InitComponents() override;
    void UpdateSeconds(DateTime serverTime) override;
    Task<> AnimIn() override;
    Task<> OnBtnVideo();
    Task<> OnBtnPay();

    Ref<Text> txtTime;
    Ref<UIButton> btnVideo, btnPay;
    Ref<VehicleSaveData> vehicleSaveData;

    BOOST_DESCRIBE_CLASS(UIRefillFuelPopup, (UIPanelBase), (), (), (txtTime, btnVideo, btnPay))
};

VX_COMPONENT(UIRefillFuelPopup);

void UIRefillFuelPopup::InitComponents() {
    vehicleSaveData = paramList.Get<Ref<VehicleSaveData>>(0);
    btnVideo->Click = {this, &UIRefillFuelPopup::OnBtnVideo};
    btnPay->Click = {this, &UIRefillFuelPopup::OnBtnPay};
}

// A panel that is not shown yet cannot close, so the first tick cannot do it for a refill that has ended already.
Task<> UIRefillFuelPopup::AnimIn() {
    co_await UIPanelBase::AnimIn();
    UpdateSeconds(ServerManager::Now());
}

void UIRefillFuelPopup::UpdateSeconds(DateTime serverTime) {
    // A refill that ended in the past counts as 0, which leads to Close below.
    const double remaining = std::max(TimeUtils::GetRemainingTime(serverTime, vehicleSaveData->NextFuelTime), 0.0);
    // Part seconds are cut off, so 59.9 is shown as 59.
    txtTime->SetText(TimeUtils::GetFormattedTime2(static_cast<float>(std::trunc(remaining))));
    // The price is asked for again on each tick, as it depends on the time.
    if (remaining > 0)
        btnPay->SetPrice(vehicleSaveData->GetFuelRefillPrice(serverTime));
    else
        Close();
}

Task<> UIRefillFuelPopup::OnBtnVideo() {
    btnVideo->Disable();
    // The refill may run out during the video, so it is tested again before the command is sent.
    if (co_await WatchVideo(AdPlacement::VEHICLE_FUEL_REFILL) && vehicleSaveData->IsRefilling(ServerManager::Now()))
        co_await ServerManager::Instance()->RunCommand(ServerCmd::user_vehicleEnergyRefillVideo,
                                                       {vehicleSaveData->Type});
    if (!IsAlive()) co_return;
    btnVideo->Enable();
    // Shows the new state at once, and closes the popup if the refill is over.
    UpdateSeconds(ServerManager::Now());
}

Task<> UIRefillFuelPopup::OnBtnPay() {
    const Price price = vehicleSaveData->GetFuelRefillPrice(ServerManager::Now());
    if (!UserManager::Me()->HasPrice(price)) {
        // The popup gets this same method as its action, so running it computes the price and
        // tests the balance anew.
        UIController::Instance()->ShowNotEnoughMoneyPopup(price, {this, &UIRefillFuelPopup::OnBtnPay});
        co_return;
    }
    btnPay->Disable();
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_vehicleEnergyRefillPaid, {vehicleSaveData->Type});
    // A tick may have closed the popup while the command ran.
    if (IsAlive()) Close();
}

}  // namespace vx
