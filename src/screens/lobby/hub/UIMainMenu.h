/// The hub between races, drawn over the showroom. It stays in the stack under the screens that it leads to, with its
/// layer of buttons hidden, and is activated again when they close.
#pragma once

#include "data/economy/ChestType.h"
#include "ui/MenuRoles.h"
#include "ui/UIPanelBase.h"

namespace vx {

class LocalUserData;
class UIBadge;
class UICarBlueprint;
class UICarMenuShowOffComponent;
class UIChest;
class UIClanLogo;
class UIFuelPlay;
class UIMainMenuDailyChestComponent;
class UIMainMenuWeeklyChestComponent;
class UIMissionProgress;
class UIMyLeagueInfoComponent;
class UIProgressBar;

class UIMainMenu : public UIPanelBase, public MainMenuRole {
public:
    void Activate() override;
    void Refresh() override;
    void UpdateSeconds(DateTime serverTime) override;
    /// The back key passes on to the top bar.
    bool IsCloseable() override { return false; }

    Task<> ShowOffersAndNews() override;
    void ShowGUI(bool show) override { MoveGUI(show); }
    void RefreshBadges() override;
    void HideCarMenuPaint() override;
    void HideCarShowOff() override;
    bool IsTutorialChestEnabled() const override { return chestsInFlight == 0; }
    void ShowChestTutorialWait(bool show) override;

    /// Lets every slot announce a chest that the player has not seen yet.
    void CheckNewChest();
    /// Shows a new chest large, and flies it into its slot.
    Task<> PlayAnimChestReceived(ChestType type, int slot);

private:
    void InitComponents() override;
    void BindButtons();
    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override;
    Task<> MoveGUI(bool show);
    void SetReady(bool ready);
    void CountChestFlight(int change);
    void RefreshDownload();
    Task<> PlayAnimMissionsProgressed();

    /// Hides the buttons and gives true once they have gone; false at once while they are moving.
    Task<bool> Leave();
    template <class Screen>
    Task<> LeaveFor();
    Task<> OnBtnRace();
    Task<> OnBtnCars();
    Task<> OnBtnPaint();
    Task<> OnBtnImportCars();
    Task<> OnBtnShowCar();
    Task<> OnBtnWeeklySale();
    Task<> OnBtnEvents();
    Task<> OnBtnShop();
    Task<> OnBtnClanYes();
    void OnBtnClanNo();
    Task<> OnBtnBattlePass();
    void OnBtnMissions();
    void OnBtnDownloading();
    void OnButtonPlayKestrava();

    /// Milliseconds. Widgets that leave the menu by themselves allow 200.
    int HIDE_ANIM_DURATION = 0;
    Ref<SceneObject> GUI;
    Ref<UIButton> btnCars, btnPaint, btnShowCar, btnShop, btnImportCars, btnDownloading, btnWeeklySale, btnClanYes,
        btnClanNo, btnBattlePass, btnMissions, btnEvents, btnPlayKestrava;
    std::vector<Ref<UIChest>> uiChests;
    Ref<UIMainMenuDailyChestComponent> dailyChests;
    Ref<UIMainMenuWeeklyChestComponent> weeklyChest;
    Ref<UICarBlueprint> uiCarBlueprint;
    Ref<UIMyLeagueInfoComponent> uiMyLeagueInfo;
    Ref<UIFuelPlay> uiFuelPlay;
    Ref<UIMissionProgress> uiMissionInProgress;
    Ref<UIClanLogo> uiClanLogo;
    Ref<UICarMenuShowOffComponent> uiCarShowOffComp;
    Ref<SceneObject> goRacePass, goBattlePassClaimable, goMissionsClaimable;
    Ref<Text> txtBattlePassLevel, txtWeeklySaleTime;
    Ref<UIProgressBar> pbDownloading;
    /// Copied for each flight, since several chests may arrive together.
    Ref<SceneObject> goChestRec;

    /// Where the layer is, or is on its way to.
    bool isGUIWanted = false;
    int guiMoves = 0;
    bool isReady = true;
    bool isImportantPopupsShowing = false;
    bool missionAnimInProgress = false;
    int chestsInFlight = 0;

    BOOST_DESCRIBE_CLASS(UIMainMenu, (UIPanelBase), (), (),
                         (HIDE_ANIM_DURATION, GUI, btnCars, btnPaint, btnShowCar, btnShop, btnImportCars,
                          btnDownloading, btnWeeklySale, btnClanYes, btnClanNo, btnBattlePass, btnMissions, btnEvents,
                          btnPlayKestrava, uiChests, dailyChests, weeklyChest, uiCarBlueprint, uiMyLeagueInfo,
                          uiFuelPlay, uiMissionInProgress, uiClanLogo, uiCarShowOffComp, goRacePass,
                          goBattlePassClaimable, goMissionsClaimable, txtBattlePassLevel, txtWeeklySaleTime,
                          pbDownloading, goChestRec))
};

}  // namespace vx
