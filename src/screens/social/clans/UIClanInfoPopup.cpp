/*
 * Shows one clan and carries out joining, leaving and editing. InitComponents takes the clan from
 * the parameters, decides which buttons the player gets and fills the popup. Joining and leaving
 * both pass through Send, which allows one command at a time and closes the popup on success. What
 * follows a successful Send therefore works with local variables and the controller, not with the
 * popup's members.
 */
#include "screens/social/clans/UIClanInfoPopup.h"

#include "core/plain/FormatUtil.h"
#include "data/social/ClanData.h"
#include "data/social/LeagueTierData.h"
#include "data/texts/LocalizationData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/social/clans/ClanActions.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIClanInfoPopup);

namespace {

// Call it only with a refusal: whatever is neither FullMember nor NotOpened gets the league text,
// and Success would too.
std::string RefusalText(ClanSaveData::JoinResult refusal) {
    using enum ClanSaveData::JoinResult;
    if (refusal == FullMember) return LocalizationData::GetText("ClanJoinError_fullmember"_id);
    if (refusal == NotOpened) return LocalizationData::GetText("ClanJoinError_notopened"_id);
    return LocalizationData::GetText("ClanJoinError_league_req"_id);
}

}  // namespace

void UIClanInfoPopup::InitComponents() {
    // Without a parameter the popup shows an empty record, so clanSaveData can be used without a
    // null test.
    clanSaveData = paramList.Get(0, MakeRef<ClanSaveData>());
    // Read once and kept, so the score in Redraw and the member list belong to the same season.
    clanSeed = LocalUserData::GetClanLeagueActualSeed();
    const auto me = UserManager::Me();
    const auto myClan = me->GetMyClan();
    // A player in clan 5 who looks at clan 7 has a clan, but not this one, so all three buttons
    // are hidden. Without a clan, only the join button shows.
    const bool isMine = myClan && myClan->ClanId == clanSaveData->ClanId;
    btnJoin->SetActive(!myClan);
    btnLeave->SetActive(isMine);
    btnEdit->SetActive(isMine && clanSaveData->OwnerId == me->Id());
    btnJoin->Click = {this, &UIClanInfoPopup::OnBtnJoin};
    btnLeave->Click = {this, &UIClanInfoPopup::OnBtnLeave};
    btnEdit->Click = {this, &UIClanInfoPopup::OnBtnEdit};

    Redraw();
    members->Set(clanSaveData, clanSeed);
    LoadMedals();
}

void UIClanInfoPopup::Redraw() {
    const ClanSaveData& clan = *clanSaveData;
    // The points come from the clan's entry for this season, while both tiers shown below come
    // from the clan record.
    const auto entry = UserManager::Me()->GetClanLeagueSaveData(clan.ClanId, clanSeed);
    uiClanLogo->Set(clanSaveData);
    Extensions::SetPlayerText(txtDescription, clan.Description);
    Extensions::SetText(txtMembers, clan.MemberCount, ClanData::GetData()->MaxMemberCount);
    txtPoints->SetText(FormatUtil::FormatNumber(entry->Score, true));
    ShowTier(imgMinPlayerDivision, txtMinPlayerDivision, clan.GetMinLeagueTierData());
    ShowTier(imgDivision, txtDivision, clan.GetLeagueTierData());
    uiCountryFlag->Set(clan.CountryCode);
    uiJoinType->Set(clan.JoinType);
}

void UIClanInfoPopup::LoadMedals() {
    // InitComponents also runs when the popup is initialised again, so the old widgets go first,
    // or the medals would appear twice.
    UIController::DestroyList(medals);
    for (const auto& medal : UserManager::Me()->GetClanMedals(clanSaveData)) {
        // The list's own size is the index just past its end, so each medal asks for a new widget.
        const auto widget = UIController::GetOrCreateListElement(medals, medals.size(), medalTemplate);
        widget->SetActive(true);
        widget->Set(medal);
    }
}

Task<bool> UIClanInfoPopup::Send(ServerCmd command) {
    // Tests and sets the flag in one step. A second press during the wait gets false and leaves
    // the flag to the first call.
    if (std::exchange(isSending, true)) co_return false;
    const auto me = UserManager::Me();
    const auto response = co_await ServerManager::Instance()->RunCommand(command, {clanSaveData->ClanId});
    isSending = false;
    // After an error the popup stays open, and as the flag is already cleared the player can try
    // again.
    if (response->HasError() || !me.IsAlive()) co_return false;
    // The table that was fetched last is that of another clan's group.
    LocalUserData::ResetClanLeaderboard();
    // The popup may have been closed during the wait. The command has succeeded all the same, so
    // the caller still gets true and goes on.
    if (IsAlive()) Close();
    co_return true;
}

Task<> UIClanInfoPopup::OnBtnJoin() {
    const auto me = UserManager::Me();
    const auto controller = UIController::Instance();
    // Checked before anything is sent, so a refusal known here costs no request and can be
    // explained by its reason.
    const auto verdict = clanSaveData->IsJoinAvailable(me->GetLeagueSaveData()->ActualTier);
    if (verdict != ClanSaveData::JoinResult::Success) {
        co_await controller->ShowInfoPopupAndWait(RefusalText(verdict));
        co_return;
    }
    if (!co_await Send(ServerCmd::user_joinClan)) co_return;
    co_await me->CheckActualClanLeaderboard();
    // The user is tested again after each wait, since it may be gone by then; the remaining steps
    // are then skipped.
    if (me.IsAlive()) co_await controller->ClosePanelAsync<UIGeneralInfoPopup>();
    if (me.IsAlive()) co_await controller->ClosePanelAsync<UIClanCreateOrJoinPopup>();
    if (me.IsAlive()) OpenClanHome();
}

void UIClanInfoPopup::OnBtnLeave() {
    // Only the first delegate sends the command; the second just closes UIGeneralInfoPopup.
    UIController::Instance()->ShowPopupOkCancelAndWait(
        LocalizationData::GetText("ClanInfo_leave"_id), {this, &UIClanInfoPopup::Leave},
        [] { UIController::Instance()->ClosePanel<UIGeneralInfoPopup>(); });
}

// Each panel that goes activates the one under it, and so the last brings the main menu back.
Task<> UIClanInfoPopup::Leave() {
    if (!co_await Send(ServerCmd::user_leaveClan)) co_return;
    const auto controller = UIController::Instance();
    controller->ClosePanel<UIGeneralInfoPopup>();
    controller->ClosePanel<UIClanCreateOrJoinPopup>();
    controller->ClosePanel<UIClanLeagueActivity>();
    controller->ClosePanel<UIClanMenu>();
}

Task<> UIClanInfoPopup::OnBtnEdit() {
    co_await UIController::Instance()->ShowPanelAndWait<UIClanCreateOrJoinPopup>();
    // Only the parts drawn by Redraw are renewed. The buttons, medals and member list stay as
    // InitComponents left them.
    if (IsAlive()) Redraw();
}

}  // namespace vx
