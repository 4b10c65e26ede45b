/*
 * Wires the buttons of three popups to the player's answers. Consent goes to the ad manager and
 * then to the server, whose success closes the popup. A rating waits for its manager, is stored as
 * given and closes the popup.
 */
#include "ui/system/Questions.h"

#include "data/GeneralData.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentType.h"
#include "player/RateNowManager.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "services/ads/AdManager.h"
#include "services/application/Application.h"

namespace vx {
namespace {

constexpr int PersonalizedAdsFlag = 2;

}  // namespace

VX_COMPONENT(UIGDPRPopup);
VX_COMPONENT(UIRateNowPopup);
VX_COMPONENT(UIQuitConfirmPopup);

void UIGDPRPopup::InitComponents() {
    btnTOS->Click = [] { Device::OpenAddress(GeneralData::GetData()->TOSURL); };
    btnPP->Click = [] { Device::OpenAddress(GeneralData::GetData()->PrivacyPolicyURL); };
    btnContinue->Click = {this, [this] { Continue(true); }};
    btnContinueNoAds->Click = {this, [this] { Continue(false); }};
}

Task<> UIGDPRPopup::Continue(bool allowPersonalizedAds) {
    // The ad manager learns the choice before the request goes out. If that fails, the popup stays
    // open, and another press repeats both steps.
    AdManager::Instance()->SetGdprCompliance(allowPersonalizedAds);
    AdManager::Instance()->SetCCPACompliance(allowPersonalizedAds);
    // The second argument is 2 with consent and 0 without; the first is true either way.
    const auto response = co_await ServerManager::Instance()->RunCommand(
        ServerCmd::user_setGDPR, {true, allowPersonalizedAds ? PersonalizedAdsFlag : 0});
    if (IsAlive() && !response->HasError()) Close();
}

void UIRateNowPopup::InitComponents() {
    btnClose->Click = {this, &UIPanelBase::Close};
    btnRate->Click = {this, &UIRateNowPopup::OnBtnRate};
}

Task<> UIRateNowPopup::OnBtnRate() {
    co_await RateNowManager::Instance()->Rate();
    LocalUserData::IsGameRated.Set(true);
    Close();
}

void UIQuitConfirmPopup::InitComponents() {
    btnYes->Click = &Application::Quit;
    btnNo->Click = {this, &UIPanelBase::Close};
}

}  // namespace vx
