/// The card of one mission: what to do, how far the player has come, and what it pays.
#pragma once

#include "data/missions/MissionData.h"
#include "player/rows/MissionSaveData.h"
#include "ui/cards/UIReward.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx {

class UIMission : public Component {
public:
    using CardAction = Delegate<void(const Ref<UIMission>&)>;

    /// Which of these two counts depends on the kind of mission.
    int32_t DailyMissionIndex = 0;
    VehicleType VehicleMissionType = VehicleType::None;

    /// `hasSkip` says that the day's one skip has been used.
    void Set(const MissionData& mission, const MissionSaveData& row, const UserInfoForReward& userInfo, bool hasSkip);
    void SetOnClaim(CardAction action);
    void SetOnSkip(CardAction action);
    /// The score over the target, which may exceed 1.
    float GetSortValue() const { return progress; }
    /// Counts the bar up between two scores, and lingers for a second.
    Task<> AnimateProgress(int64_t from, int64_t to);

private:
    Ref<Image> imgIcon;
    Ref<Text> txtDescription;
    Ref<UIProgressBar> pb;
    Ref<UIReward> reward1, reward2;
    Ref<UIButton> btnClaim, btnSkip;
    Ref<SceneObject> goClaimable, goIsBPMission, goBPNeeded, goBPNotNeeded;

    int32_t target = 1;
    float progress = 0;

    BOOST_DESCRIBE_CLASS(UIMission, (Component), (), (),
                         (imgIcon, txtDescription, pb, reward1, reward2, btnClaim, btnSkip, goClaimable, goIsBPMission,
                          goBPNeeded, goBPNotNeeded))
};

}  // namespace vx
