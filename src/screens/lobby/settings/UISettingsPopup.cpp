/*
 * Fills the controls from the player's row and writes each change straight back to it. The row
 * also yields all settings as one number, and comparing that with startSettings decides whether
 * the server needs to hear of them. SaveChanges is the one place that sends: Close calls it
 * without waiting, while signing in and out wait for it before they go on.
 */
#include "screens/lobby/settings/UISettingsPopup.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "base/Settings.h"
#include "data/GeneralData.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "services/application/Application.h"
#include "services/signin/SocialManager.h"
#include "services/support/SupportManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UISettingsPopup);

void UISettingsPopup::InitComponents() {
    userSaveData = UserManager::Me()->UserSaveData;
    startSettings = userSaveData->GetSettings();
    BindSwitches();

    // A saved quality above the last tab selects the last one: with three tabs, a saved 4 selects
    // tab 2. The row keeps its 4, as the callback is bound only after the selection.
    const int bestQuality = static_cast<int>(tabGraphics->btnTabs.size()) - 1;
    tabGraphics->SelectTab(std::min(userSaveData->Quality(), bestQuality));
    tabGraphics->OnTabChanged = {this, &UISettingsPopup::OnQualityChanged};
    sliderTiltSens->SetValueSilently(userSaveData->TiltSensitivity());
    sliderTiltSens->OnValueChanged.Add({this, &UISettingsPopup::OnTiltSensSliderChanged});

    BindButtons();
    txtVersion->SetText(fmt::format("v{} #{}", Settings::Get("ApplicationVersion"), userSaveData->Id));
    RefreshSocial();
}

void UISettingsPopup::BindSwitches() {
    // The callbacks hold their own reference to the row, so they do not reach through the popup.
    const auto user = userSaveData;
    BindSwitch(toggleMusic, user->IsMusicEnabled(), [user](bool on) {
        user->SetIsMusicEnabled(on);
        MusicManager::SetEnabled(on);
    });
    BindSwitch(toggleSFX, user->IsSoundEnabled(), [user](bool on) {
        user->SetIsSoundEnabled(on);
        SoundManager::SetEnabled(on);
    });
    BindSwitch(toggleTags, user->IsTagEnabled(), [user](bool on) { user->SetIsTagEnabled(on); });
    BindSwitch(toggleSteering, user->IsTilt(), [user](bool on) { user->SetIsTilt(on); });
    BindSwitch(toggleAcceleration, user->IsAutoAcceleration(), [user](bool on) { user->SetIsAutoAcceleration(on); });
    BindSwitch(toggleLeftHanded, user->IsLeftHanded(), [user](bool on) { user->SetIsLeftHanded(on); });
}

void UISettingsPopup::BindSwitch(const Ref<UIToggle>& toggle, bool isOn, std::function<void(bool)> apply) {
    // The start state is set before the callback is bound, so opening the popup neither applies a
    // setting nor plays the sound.
    toggle->SetIndex(isOn ? 1 : 0);
    // The sound comes second, so that switching the effects off is silent.
    toggle->OnChanged = {toggle, [&switched = *toggle, apply = std::move(apply)] {
                             apply(switched.Index() > 0);
                             SoundManager::PlaySound(SoundType::UISwitch);
                         }};
}

void UISettingsPopup::BindButtons() {
    btnLanguage->Click = [] { UIController::Instance()->ShowPanel<UISettingsLanguageSelectPopup>(); };
    btnCredits->Click = [] { UIController::Instance()->ShowPanel<UICreditsPopup>(); };
    btnTOS->Click = [] { Device::OpenAddress(GeneralData::GetData()->TOSURL); };
    btnPP->Click = [] { Device::OpenAddress(GeneralData::GetData()->PrivacyPolicyURL); };
    btnSupport->Click = [] { SupportManager::Instance()->SupportMail(); };
    btnSaveAccount->Click = {this, &UISettingsPopup::OnBtnSaveAccount};
    btnLogout->Click = {this, &UISettingsPopup::OnBtnLogout};
}

void UISettingsPopup::OnQualityChanged(int tab, bool isButtonClick) {
    // Only a tap on a tab counts as a choice. A selection made by code leaves the saved quality as
    // it is.
    if (!isButtonClick) return;
    userSaveData->SetQuality(tab);
    SoundManager::PlaySound(SoundType::UISwitch);
}

void UISettingsPopup::OnTiltSensSliderChanged(float value) {
    userSaveData->SetTiltSensitivity(value);
}

// Signing in or out brings the player's row anew from the server, so what has been switched must be there first.
Task<> UISettingsPopup::OnBtnSaveAccount() {
    co_await SaveChanges();
    // If the popup was closed while the settings were being sent, the sign-in is not begun.
    if (const auto app = Application::Instance(); app && IsAlive()) co_await app->LoginToSocial();
    if (IsAlive()) RefreshSocial();
}

Task<> UISettingsPopup::OnBtnLogout() {
    co_await SaveChanges();
    if (const auto app = Application::Instance(); app && IsAlive()) co_await app->LogoutFromSocial();
    if (IsAlive()) RefreshSocial();
}

void UISettingsPopup::RefreshSocial() {
    const auto adapter = SocialManager::Instance()->GetDefaultAdapter();
    // Having no adapter counts as signed out, so exactly one of the two buttons is shown.
    const bool isSignedIn = adapter && adapter->IsLoggedIn();
    Extensions::SetActiveFast(btnSaveAccount, !isSignedIn);
    Extensions::SetActiveFast(btnLogout, isSignedIn);
}

void UISettingsPopup::Close() {
    UIPanelBase::Close();
    SaveChanges();
}

Task<> UISettingsPopup::SaveChanges() {
    const int64_t settings = userSaveData->GetSettings();
    // The exchange records the new value before the command is awaited, so a second call in the
    // meantime sends nothing. With 5 at the start and 7 now, 7 is sent and remembered; the next
    // call compares 7 with 7 and stops.
    if (std::exchange(startSettings, settings) != settings)
        co_await ServerManager::Instance()->RunCommand(ServerCmd::user_setUserSettings, {settings});
}

}  // namespace vx
