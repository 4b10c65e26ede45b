/*
 * Offers the present name for editing, checks the new one against the local rules and sends it to
 * the server. The popup closes when the name is unchanged or accepted.
 */
#include "base/Text.h"
#include "data/texts/LocalizationData.h"
#include "engine/gui/widgets/TextEntry.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "player/rows/NameRules.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

/// Lets the player choose a name, which can be done once.
class UIPlayerChangeNamePopup : public UIPanelBase {
    void InitComponents() override;
    Task<> OnBtnSave();

    Ref<TextEntry> txtPlayerName;
    Ref<UIButton> btnSave;
    std::string nameAtOpening;

    BOOST_DESCRIBE_CLASS(UIPlayerChangeNamePopup, (UIPanelBase), (), (), (txtPlayerName, btnSave))
};

VX_COMPONENT(UIPlayerChangeNamePopup);

void UIPlayerChangeNamePopup::InitComponents() {
    nameAtOpening = UserManager::Me()->UserSaveData->Name;
    txtPlayerName->SetLimit(static_cast<int>(NameRules::Player.MaxLength));
    txtPlayerName->SetText(nameAtOpening);
    btnSave->Click = {this, &UIPlayerChangeNamePopup::OnBtnSave};
}

Task<> UIPlayerChangeNamePopup::OnBtnSave() {
    const std::string userName = txtPlayerName->GetText();
    // An unchanged name needs neither the rules nor the server.
    if (userName == nameAtOpening) co_return Close();

    std::vector<std::string> errors;
    // Collects all broken rules, so that one popup lists them together, a line for each. Any error
    // other than the length gets the second text.
    for (const ClanCreateError error : NameRules::Player.ErrorsOf(userName))
        errors.push_back(LocalizationData::GetText(error == ClanCreateError::NameLength ? "PLAYERCHANGE_ERROR_1"_id
                                                                                        : "PLAYERCHANGE_ERROR_2"_id));
    if (!errors.empty()) co_return co_await UIController::Instance()->ShowInfoPopupAndWait(text::Join(errors, "\n"));

    // Keeps a second click from sending the name again during the wait.
    btnSave->Disable();
    const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_changeUserName, {userName});
    btnSave->Enable();
    // After a server error the popup stays open with the typed name, so the player can try again.
    if (IsAlive() && !response->HasError()) Close();
}

}  // namespace vx
