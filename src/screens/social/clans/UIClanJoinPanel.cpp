/*
 * Fills the clan finder with rows from an awaited batch of clans. Set stores the delegate and
 * starts the first Reload, and the refresh button runs the same Reload again. A click on a row
 * passes that clan's id to the stored delegate.
 */
#include "screens/social/clans/UIClanJoinPanel.h"

#include "core/plain/FormatUtil.h"
#include "data/social/ClanData.h"
#include "data/social/LeagueTierData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/social/clans/ClanActions.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIClanSearchInfo);
VX_COMPONENT(UIClanJoinPanel);

void UIClanSearchInfo::Set(const Ref<ClanSaveData>& clan, Action onClick) {
    const auto entry = UserManager::Me()->GetClanLeagueSaveData(clan->ClanId, LocalUserData::GetClanLeagueActualSeed());
    uiClanLogo->Set(clan);
    uiCountryFlag->Set(clan->CountryCode);
    ShowTier(imgLeague, txtLeague, clan->GetLeagueTierData());
    txtScore->SetText(FormatUtil::FormatNumber(entry->Score, false));
    txtMembers->SetText(fmt::format("{}/{}", clan->MemberCount, ClanData::GetData()->MaxMemberCount));
    btn->Click = std::move(onClick);
}

void UIClanJoinPanel::Set(Delegate<void(int64_t clanId)> onChosen) {
    onJoin = std::move(onChosen);
    btnRefresh->Click = {this, &UIClanJoinPanel::Reload};
    Reload();
}

Task<> UIClanJoinPanel::Reload() {
    // Numbers this call. After two quick presses the first call holds 1 while reloads is 2, so its
    // late answer is dropped and two batches never mix.
    const int reload = ++reloads;
    UIController::DestroyList(infos);
    // Hidden during the wait, so the notice appears only once an answer without clans has come.
    goEmpty->SetActive(false);
    const auto clans = co_await UserManager::Me()->GetRandomClans();
    if (!IsAlive() || reload != reloads) co_return;
    goEmpty->SetActive(clans.empty());
    for (const auto& clan : clans) {
        const auto row = UIController::GetOrCreateListElement(infos, infos.size(), rowTemplate);
        row->SetActive(true);
        // The id is copied into the delegate because the loop's reference to the clan does not
        // outlive the loop.
        row->Set(clan, {this, [this, clanId = clan->ClanId] { onJoin(clanId); }});
    }
}

}  // namespace vx
