/*
 * Draws the parts of a row that don't depend on whose row it is. SetRow comes first and resets the
 * zone mark to staying, so ShowZone has to be called after it to mark a promotion or demotion.
 */
#include "screens/social/leaderboards/RankRow.h"

#include "base/Scheduler.h"
#include "core/plain/FormatUtil.h"
#include "data/economy/CurrencyData.h"
#include "data/social/LeagueTierData.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(RankRow);

void RankRow::SetRow(bool isOwn, CurrencyType scoreCurrency, Action onClick) {
    goMe->SetActive(isOwn);
    Extensions::SetSprite(imgScore, CurrencyData::GetData(scoreCurrency)->SpriteAsset);
    ShowMark(goStay);
    btn->Click = std::move(onClick);
}

void RankRow::ShowMark(const Ref<SceneObject>& mark) {
    // Switches on the given mark and the other two off, so a row never shows two zones.
    for (const auto& each : {goPromote, goStay, goDemote}) each->SetActive(each == mark);
}

void RankRow::ShowZone(const TierData& tier, int rank, SceneObject& promoteDivider, SceneObject& demoteDivider) {
    const auto showAfterThisRow = [](SceneObject& divider) {
        divider.SetActive(true);
        divider.SetAsLastSibling();
    };
    // With 30 members, 5 promoted and 5 demoted this is 25. Ranks 1 to 5 each pull the promotion
    // divider behind themselves, so it ends after 5; rank 25 gets the demotion divider, and 26 to
    // 30 are marked as demoted.
    const int lastToStay = tier.GroupMemberCount - tier.DemotedUserCount;
    if (rank <= tier.PromotedUserCount) {
        SetPromoted();
        showAfterThisRow(promoteDivider);
    }
    if (rank == lastToStay && tier.DemotedUserCount > 0) showAfterThisRow(demoteDivider);
    if (rank > lastToStay) SetDemoted();
}

void RankRow::ShowStanding(int rank, int64_t score, bool isPlaced) {
    txtRank->SetText(isPlaced ? fmt::format("{}.", rank) : "-");
    txtScore->SetText(isPlaced ? FormatUtil::FormatNumber(score, false) : "-");
}

Task<> RankRow::PlayAnim_RankUp(int oldRank, int oldScore, int newRank, int newScore) {
    constexpr int OldRankMilliseconds = 800;
    const int clipMilliseconds = static_cast<int>(anim->FindClip("RankUp")->Length() * 1000);
    ShowStanding(oldRank, oldScore);
    anim->Play("RankUp");
    co_await Delay(OldRankMilliseconds);
    if (!IsAlive()) co_return;
    anim->Owner()->SetParent(Owner());
    ShowStanding(newRank, newScore);
    // Waits out the rest of the clip: 1200 ms for one of 2 seconds, and nothing for one shorter
    // than 800 ms.
    co_await Delay(std::max(clipMilliseconds - OldRankMilliseconds, 0));
}

}  // namespace vx
