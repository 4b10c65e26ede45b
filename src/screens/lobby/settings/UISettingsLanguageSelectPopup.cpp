/*
 * Builds a button for each enabled language and marks the current one. The first choice is stored,
 * then pending settings are sent, and only then is the localization updated and the client
 * restarted.
 */
#include "data/texts/LanguageData.h"
#include "engine/scene/ComponentType.h"
#include "player/LocalUserData.h"
#include "screens/lobby/settings/UISettingsPopup.h"
#include "services/application/Application.h"
#include "ui/UIController.h"

namespace vx {

/// The list of languages. Choosing one restarts the client in it.
class UISettingsLanguageSelectPopup : public UIPanelBase {
    void InitComponents() override;
    Task<> OnBtnLanguage(size_t index, LanguageType type);

    Ref<UIButton> btnLangTemplate;
    std::vector<Ref<UIButton>> btns;
    bool isChosen = false;

    BOOST_DESCRIBE_CLASS(UISettingsLanguageSelectPopup, (UIPanelBase), (), (), (btnLangTemplate))
};

VX_COMPONENT(UISettingsLanguageSelectPopup);

void UISettingsLanguageSelectPopup::InitComponents() {
    for (const LanguageData* language : LanguageData::GetDatas()) {
        if (!language->IsEnabled) continue;
        // This is the position among the buttons, not in the language data, because disabled
        // languages are skipped: if the second of three is disabled, the third gets index 1.
        // OnBtnLanguage finds the button again by it.
        const size_t index = btns.size();
        const auto button = UIController::GetOrCreateListElement(btns, index, btnLangTemplate);
        button->Owner()->SetName(fmt::format("btn{}", ToString(language->Type)));
        button->SetActive(true);
        button->SetTitle(language->Name);
        Extensions::SetSprite(button->Owner()->GetComponentInChildren<Image>(), language->Icon);
        button->Click = {this, [this, index, language] { OnBtnLanguage(index, language->Type); }};
        if (language->Type == LocalUserData::SelectedLanguage.Get()) button->Select(true);
    }
}

Task<> UISettingsLanguageSelectPopup::OnBtnLanguage(size_t index, LanguageType type) {
    // Nothing resets isChosen, so further taps are ignored while the settings are being saved.
    if (std::exchange(isChosen, true)) co_return;
    for (const auto& button : btns) button->UnSelect();
    btns[index]->Select(true);
    LocalUserData::SelectedLanguage.Set(type);

    // The restart takes the settings away without closing them.
    const auto application = Application::Instance();
    // The settings popup may not be open, in which case there is nothing to wait for. The
    // application can go during the wait, so it is checked again before use.
    if (const auto settings = UIController::Instance()->GetPanel<UISettingsPopup>()) co_await settings->SaveChanges();
    if (!application.IsAlive()) co_return;

    application->UpdateLocalization();
    Application::Restart();
    Close();
}

}  // namespace vx
