/// Sets this device's account beside the one that the signed-in social id belongs to, and lets the player choose.
/// Parameters: the social id, the social name, and the other account's `Ref<UserData>`.
#pragma once

#include "ui/UIPanelBase.h"

namespace vx {

class UserData;

/// The five values by which the player tells an account.
class UIAccountSummary : public Component {
public:
    void Set(UserData& account, DateTime serverTime);

private:
    Ref<Text> txtArena, txtLogin, txtGold, txtGem, txtDivision;

    BOOST_DESCRIBE_CLASS(UIAccountSummary, (Component), (), (), (txtArena, txtLogin, txtGold, txtGem, txtDivision))
};

class UISyncUserPopup : public UIPanelBase {
    void InitComponents() override;
    Task<> OnSavedUser();
    Task<> OnCurrentUser();

    Ref<UIAccountSummary> savedUser, currentUser;
    Ref<UIButton> btnRestore, btnContinue;
    std::string newSocialUserId;
    std::string newSocialUserName;
    std::string lastVersion;

    BOOST_DESCRIBE_CLASS(UISyncUserPopup, (UIPanelBase), (), (), (savedUser, currentUser, btnRestore, btnContinue))
};

}  // namespace vx
