/// The bar above every full-screen menu: the player, the currencies, the shortcuts and the back button. The panel that
/// was activated last decides which of them show.
#pragma once

#include "ui/MenuRoles.h"
#include "ui/UIPanelBase.h"

namespace vx {

class UIPlayerInfo;

class UITopBar : public UIPanelBase, public TopBarRole {
public:
    void ShowBackButton(bool show, bool showAll, Action backAction) override;
    void ShowBackButtonPatch(bool show) override;
    void ShowSecondaryMenus(bool show) override;
    void RefreshTopbar() override { Refresh(); }

    void Refresh() override;
    /// The back key never closes the bar: it goes back, or from the main menu offers to quit.
    void Close() override;

private:
    void InitComponents() override;
    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override;
    Task<> MoveBackButton(bool show);

    void OnBtnBack();
    void OnBtnShop() { OpenShop(ShopOpenType::Offers); }
    void OnBtnHC() { OpenShop(ShopOpenType::Bundles); }
    void OnBtnSC() { OpenShop(ShopOpenType::Soft); }
    Task<> OpenShop(ShopOpenType tab);
    void OnBtnFreeCoins();
    void OnBtnSettings();
    Task<> OnBtnMessage();
    Task<> OnBtnPlayerInfo();

    Ref<UIButton> btnShop, btnHC, btnSC, btnFreeCoins, btnSettings, btnMessages, btnBack, btnPlayerInfo;
    Ref<Text> txtHC, txtSC;
    Ref<UIPlayerInfo> uiPlayerInfo;
    /// What gives way to the back button.
    std::vector<Ref<SceneObject>> goMainMenuComp;
    Ref<SceneObject> goBack, goAll;
    Action OnCustomBackAction;

    BOOST_DESCRIBE_CLASS(UITopBar, (UIPanelBase), (), (),
                         (btnShop, btnHC, btnSC, btnFreeCoins, btnSettings, btnMessages, btnBack, btnPlayerInfo, txtHC,
                          txtSC, uiPlayerInfo, goMainMenuComp, goBack, goAll))
};

}  // namespace vx
