/*
 * Plays the reveal of one racer, without a wait for the player and after a random one for an
 * opponent, and reports the slot once the badge has been filled.
 */
#include "screens/lobby/race/UISearchOpponentPlayerCard.h"

#include "base/CosmeticRandom.h"
#include "base/Scheduler.h"
#include "core/plain/FormatUtil.h"
#include "engine/scene/ComponentType.h"
#include "player/UserData.h"
#include "ui/Extensions.h"
#include "ui/cards/UIPlayerInfo.h"

namespace vx {

VX_COMPONENT(UISearchOpponentPlayerCard);

using Extensions::SetActiveFast;

void UISearchOpponentPlayerCard::Init(bool isMe) {
    SetActiveFast(goFound, isMe);
    SetActiveFast(goMe, isMe);
    SetActiveFast(goSearching, !isMe);
}

Task<> UISearchOpponentPlayerCard::Set(int slot, bool isMe, Ref<UserData> user, int plusTrophies, int entryFee,
                                       Delegate<void(int)> onPlayerLoaded) {
    txtEntryFee->SetText(FormatUtil::FormatNumber(entryFee, false));
    Init(isMe);
    // An opponent appears after one to four seconds. The found and searching parts then overlap
    // for 100 ms with the badge hidden, before it is shown and filled. The card may go during
    // either wait, so each is followed by a check.
    if (!isMe) {
        co_await Delay(CosmeticRandom::Range(1000, 4000));
        if (!IsAlive()) co_return;
        SetActiveFast(goFound, true);
        SetActiveFast(uiPlayerInfo, false);
        co_await Delay(100ms);
        if (!IsAlive()) co_return;
        SetActiveFast(goSearching, false);
        SetActiveFast(uiPlayerInfo, true);
    }
    uiPlayerInfo->Set(user, plusTrophies);
    onPlayerLoaded(slot);
}

Vec2 UISearchOpponentPlayerCard::PayEntryFee() {
    txtEntryFee->SetText("0");
    return trEntryFeeEffectStart->WorldPosition();
}

}  // namespace vx
