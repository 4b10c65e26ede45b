#include "screens/social/clans/UIClanMembersLeaderboard.h"

#include "base/Scheduler.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIClanMembersLeaderboard);

void UIClanMembersLeaderboard::Set(Ref<ClanSaveData> clan, std::string seed) {
    clanSaveData = std::move(clan);
    clanSeed = std::move(seed);
    Refresh();
}

// The rows are used again, because every answer of the server reloads the list, that to a click on a row too.
Task<> UIClanMembersLeaderboard::Refresh() {
    const auto me = UserManager::Me();
    const auto members = me->GetClanMemberLeaderboard(clanSaveData->ClanId, clanSaveData->ActualLeagueId, clanSeed);
    size_t own = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        UIController::GetOrCreateListElement(rows, i, rowTemplate)->Set(clanSaveData, members[i], clanSeed);
        if (members[i]->UserId == me->Id()) own = i;
    }
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetActive(i < members.size());
    if (members.empty()) co_return;
    co_await EndOfFrame();
    if (IsAlive() && IsRunning()) Extensions::ScrollTo(scroller, rows[own], ownRowOffset, 0);
}

}  // namespace vx
