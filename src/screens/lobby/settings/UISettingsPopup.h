/// The settings. Each change goes into the player's row at once, and to the server when the popup closes.
#pragma once

#include "engine/gui/widgets/Slider.h"
#include "ui/UIPanelBase.h"
#include "ui/widgets/UITabController.h"
#include "ui/widgets/UIToggle.h"

namespace vx {

class UserSaveData;

class UISettingsPopup : public UIPanelBase {
public:
    void Close() override;
    /// Sends the settings if they have changed since they were last sent.
    Task<> SaveChanges();

private:
    void InitComponents() override;
    void BindSwitches();
    void BindSwitch(const Ref<UIToggle>& toggle, bool isOn, std::function<void(bool)> apply);
    void BindButtons();
    void OnQualityChanged(int tab, bool isButtonClick);
    void OnTiltSensSliderChanged(float value);
    Task<> OnBtnSaveAccount();
    Task<> OnBtnLogout();
    void RefreshSocial();

    Ref<UIToggle> toggleMusic, toggleSFX, toggleTags, toggleSteering, toggleAcceleration, toggleLeftHanded;
    Ref<UITabController> tabGraphics;
    Ref<Slider> sliderTiltSens;
    Ref<UIButton> btnSaveAccount, btnLogout, btnSupport, btnLanguage, btnCredits, btnTOS, btnPP;
    Ref<Text> txtVersion;

    Ref<UserSaveData> userSaveData;
    int64_t startSettings = 0;

    BOOST_DESCRIBE_CLASS(UISettingsPopup, (UIPanelBase), (), (),
                         (toggleMusic, toggleSFX, toggleTags, toggleSteering, toggleAcceleration, toggleLeftHanded,
                          tabGraphics, sliderTiltSens, btnSaveAccount, btnLogout, btnSupport, btnLanguage, btnCredits,
                          btnTOS, btnPP, txtVersion))
};

}  // namespace vx
