/// Samples of the clan screens.

#include "data/social/ClanData.h"
#include "player/ClanLeagueActivityClientSaveDataList.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tools/drive/game/Samples.h"
#include "ui/UIController.h"

namespace vx::drive {
namespace {

// Needs a player who is in a clan, as the callers use the result without a check.
Ref<ClanSaveData> MyClan() {
    return UserManager::Me()->GetMyClan();
}

/// With the widest name and the longest description that the rules allow.
Ref<ClanSaveData> WordyClan() {
    // The changes go to a clone, so the player's own clan keeps its name in the panels opened
    // later.
    const auto clan = MyClan()->Clone();
    clan->Name = "ЖЖЖЖЖЖWWWWWWWW";
    clan->Description = "Гоняем каждую ночь до рассвета. <color=red>Новичкам рады</color>, приходите все!";
    clan->CountryCode = "SGS";
    return clan;
}

// Leaves the clan on the server and waits for the answer, so that the popup opens for a player
// without one. The id is read before the command goes out.
ParamList Finder(Driver& driver) {
    Await(driver, ServerManager::Instance()->RunCommand(ServerCmd::user_leaveClan, {MyClan()->ClanId}));
    return {};
}

// `Finder` runs as the argument, so the clan is left before the popup opens. The click then needs
// the popup in place, which is why the sample opens it and does not leave that to `Show`.
ParamList Founding(Driver& driver) {
    UIController::Instance()->ShowPanel<UIClanCreateOrJoinPopup>(Finder(driver));
    driver.RunLine("click UIClanCreateOrJoinPopup/btnTabs[1]");
    return {};
}

ParamList Members(Driver& driver) {
    UIController::Instance()->ShowPanel<UIClanMenu>();
    driver.RunLine("click UIClanMenu/btnTabs[1]");
    return {};
}

// Builds a season's result from the present standing. Old and new league are the same, so it shows
// neither a rise nor a fall.
ParamList Result() {
    const auto entry = UserManager::Me()->GetClanLeagueSaveData();
    const auto result = MakeRef<ClanLeagueResultSaveData>();
    result->ClanId = entry->ClanId;
    result->Seed = entry->Seed;
    result->OldLeagueId = result->NewLeagueId = entry->ActualTier;
    result->GroupId = entry->Group;
    result->Rank = entry->Rank;
    return {result};
}

// Goes through the badge to the table behind it. The second of frames lets the badge come in
// before the click. `Show` uses the returned parameters only if it still has to open the panel.
ParamList ResultTable(Driver& driver) {
    UIController::Instance()->ShowPanel<UIClanLeagueLastSeasonResult>(Result());
    driver.Run(1);
    driver.RunLine("click UIClanLeagueLastSeasonResult/btnBadgeClose");
    return Result();
}

ParamList Medal() {
    return {MakeRef<ClanMedalData>(
        ClanMedalData{.Season = 7, .Rank = 2, .LeagueId = ClanLeagueTier::ClanTier10, .ClanSaveData = WordyClan()})};
}

ParamList Scorers() {
    return {ClanLeagueActivityClientSaveDataList::GetPlayerScores(LocalUserData::GetClanLeagueActualSeed())};
}

// These objects are built before `main`, when there is no player yet. The entries therefore hold
// functions, which read the player only when `show` calls them.
const RegisterSample samples[] = {
    {"UIClanCreateOrJoinPopup finder", Finder},
    {"UIClanCreateOrJoinPopup founding", Founding},
    {"UIClanChangeNamePopup", [] { return ParamList{WordyClan()}; }},
    {"UICountrySelectPopup", [] { return ParamList{"SGS"}; }},
    {"UIClanLogoDesignPopup", [] { return ParamList{MyClan()->LogoId}; }},
    {"UIClanInfoPopup", [] { return ParamList{MyClan()}; }},
    {"UIClanInfoPopup wordy", [] { return ParamList{WordyClan()}; }},
    {"UIClanMenu members", Members},
    {"UIClanLeagueActivity", Scorers},
    {"UIClanLeagueLastSeasonResult", Result},
    {"UIClanLeagueLastSeasonResult table", ResultTable},
    {"UIClanMedalInfoPopup", Medal},
};

}  // namespace
}  // namespace vx::drive
