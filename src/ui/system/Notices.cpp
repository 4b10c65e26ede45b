/*
 * Fills the notices that stop play and wires their buttons. The update notice shows the game's
 * name and opens the store's address. The ban notice shows its permanent or its temporary part,
 * and UpdateSeconds keeps its countdown and restarts the application when the time is up.
 */
#include "ui/system/Notices.h"

#include "base/Text.h"
#include "core/plain/ConversionUtils.h"
#include "data/GeneralData.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "services/application/Application.h"
#include "services/support/SupportManager.h"

namespace vx {

VX_COMPONENT(UIForceUpdatePopup);
VX_COMPONENT(UIServerMaintenancePopup);
VX_COMPONENT(UIUserBannedPopup);

void UIForceUpdatePopup::InitComponents() {
    Extensions::SetText(txtText, GeneralData::GetData()->GameName);
    btnStore->Click = &OnBtnStore;
}

void UIForceUpdatePopup::OnBtnStore() {
    Device::OpenAddress(GeneralData::GetData()->Android_RateNowUrl);
}

void UIUserBannedPopup::InitComponents() {
    // Needs a user with a ban. Its kind and end are copied once, so an open popup does not follow
    // later changes.
    const auto ban = UserManager::Me()->BannedUser;
    isPermanent = ban->IsPermanent;
    end = ban->Time;
    goPerma->SetActive(isPermanent);
    goTemp->SetActive(!isPermanent);
    btnSupport->Click = &OnBtnSupport;
}

void UIUserBannedPopup::OnBtnSupport() {
    SupportManager::Instance()->SupportMail();
}

void UIUserBannedPopup::UpdateSeconds(DateTime serverTime) {
    const TimeSpan remaining = end - serverTime;
    txtTempTime->SetText(text::ToUpper(remaining < TimeSpan::FromDays(1)
                                           ? ConversionUtils::GetFormattedRemainingTime(end, serverTime)
                                           : ConversionUtils::GetFormattedRemainingTime2(end, serverTime)));
    // The exchange sets the flag in the same test that reads it, so further calls after the end do
    // not restart again. A permanent ban is left out, whatever its end says.
    if (end <= serverTime && !isPermanent && !std::exchange(isClosedSelf, true)) Application::Restart();
}

}  // namespace vx
