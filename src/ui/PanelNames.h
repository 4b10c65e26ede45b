/// The names of all panels. A name is all that it takes to show, hide or await a panel, so no screen needs the header
/// of another for that.
#pragma once

namespace vx {

// Start-up and system
class UICreditsPopup;
class UIDialogPopup;
class UIDownloadAssetsPopup;
class UIForceUpdatePopup;
class UIGDPRPopup;
class UIGeneralInfoPopup;
class UIQuitConfirmPopup;
class UIRateNowPopup;
class UIRewardReceivedPopup;
class UIServerConnectionPopup;
class UIServerMaintenancePopup;
class UISplashMenu;
class UISyncUserPopup;
class UITutorialPanel;
class UITutorialTextBubble;
class UIUserBannedPopup;

// Races
class UIIngameHUD;
class UIIngameResults;
class UIIngameResultsWinner;
class UIIngameSelectControlPopup;

// Lobby
class UIArenaMenu;
class UICarSeriesCarNotOwnedPopup;
class UICarSeriesMenu;
class UIEventSelectMenu;
class UIMainMenu;
class UIRefillFuelPopup;
class UIRefillFuelStartPopup;
class UIRegainLostCoinPopup;
class UISearchOpponentMenu;
class UISettingsLanguageSelectPopup;
class UISettingsPopup;
class UITopBar;

// Garage
class UICarComparePopup;
class UICarCustomizeMenu;
class UICarLevelUpAnimPopup;
class UICarListPopup;
class UICarMenu;
class UICarSelectMenu;
class UICarSelectPopup;
class UICarUnlockedAnimPopup;
class UICarUpgradePopup;
class UIImportCarsMenu;

// Economy
class UIBattlePassMenu;
class UIChestInfoPopup;
class UIChestOpenMenu;
class UIFreeGoldPopup;
class UIMissionsMenu;
class UINotEnoughGemPopup;
class UINotEnoughGoldPopup;
class UIShopMenu;
class UISpecialOffer_Arena;
class UISpecialOffer_BattlePass;
class UIWeeklyRewardMenu;

// Leagues, clans and the inbox
class UIClanChangeNamePopup;
class UIClanCreateOrJoinPopup;
class UIClanEnterLogoAnimPopup;
class UIClanInfoPopup;
class UIClanLeagueActivity;
class UIClanLeagueLastSeasonResult;
class UIClanLeagueViewAllMenu;
class UIClanLogoDesignPopup;
class UIClanMedalInfoPopup;
class UIClanMenu;
class UICountrySelectPopup;
class UILeagueLastWeekDivisionChangeMenu;
class UILeagueLastWeekResult;
class UILeagueMenu;
class UILeagueRankUpAnimPopup;
class UILeagueViewAllMenu;
class UIMessagesPopup;
class UIPlayerChangeNamePopup;
class UIPlayerInfoPopup;

}  // namespace vx
