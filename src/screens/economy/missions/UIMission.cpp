/*
 * Draws one mission from its definition and the player's row, hands clicks on claim and skip to
 * whoever owns the list, and can count the bar up between two scores. Set has to come first,
 * because AnimateProgress measures against the target it stores.
 */
#include "screens/economy/missions/UIMission.h"

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/plain/SeededRandom.h"
#include "data/rewards/ComplexReward.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"

namespace vx {

VX_COMPONENT(UIMission);

void UIMission::Set(const MissionData& mission, const MissionSaveData& row, const UserInfoForReward& userInfo,
                    bool hasSkip) {
    if (const MissionTypeData* type = mission.GetMissionTypeData()) Extensions::SetSprite(imgIcon, type->Icon);
    txtDescription->SetText(mission.GetDescription());

    // The fixed seed gives the same preview at each drawing. Both rewards take from this one
    // generator, reward1 first, so their order can affect what is shown.
    SeededRandom random(1);
    for (const auto& [card, definition] : {std::pair{reward1, mission.Reward1}, {reward2, mission.Reward2}}) {
        const auto preview = definition ? definition->GetReward(random, userInfo).Reward : std::nullopt;
        card->SetActive(preview.has_value());
        if (preview) card->Set(*preview);
    }

    target = mission.TargetValue;
    progress = row.GetProgress();
    const bool isDone = row.GetScore() >= target;
    pb->ShowCount(static_cast<double>(row.GetScore()), target);
    goClaimable->SetActive(isDone);
    btnClaim->Enable(isDone);
    btnSkip->SetActive(!isDone && mission.IsSkippable && !hasSkip);

    // A mission that does not need the pass never counts as lacking it, whether or not the player
    // has paid.
    const bool lacksPass =
        mission.NeedBattlePass && !UserManager::Me()->GetBattlePassSaveData(ServerManager::Now())->IsPaid;
    goIsBPMission->SetActive(mission.NeedBattlePass);
    goBPNeeded->SetActive(lacksPass);
    goBPNotNeeded->SetActive(!lacksPass);
}

void UIMission::SetOnClaim(CardAction action) {
    // The card passes itself along, so one handler can serve many cards and read the index from
    // the one clicked.
    btnClaim->Click = {this, [this, action] { action(this); }};
}

void UIMission::SetOnSkip(CardAction action) {
    btnSkip->Click = {this, [this, action] { action(this); }};
}

Task<> UIMission::AnimateProgress(int64_t from, int64_t to) {
    goClaimable->SetActive(to >= target);
    for (float t = 0; t < 1 && IsAlive(); co_await NextFrame()) {
        // Takes one second whatever the distance: from 2 to 6, the bar shows 4 at t = 0.5. The cap
        // at 1 makes the last step land exactly on the final score.
        t = std::min(1.0f, t + Clock::DeltaTime());
        pb->ShowCount(std::lerp(static_cast<double>(from), static_cast<double>(to), t), target);
    }
    co_await Delay(1s);
}

}  // namespace vx
