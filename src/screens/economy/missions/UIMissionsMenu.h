/// Lists the day's missions and those of the player's cars, to be claimed or, once a day, skipped.
#pragma once

#include "data/rewards/ServerRewardReason.h"
#include "engine/gui/widgets/ScrollView.h"
#include "screens/economy/missions/UIMission.h"
#include "server/protocol/ServerCmd.h"
#include "ui/UIPanelBase.h"
#include "ui/widgets/UITabController.h"

namespace vx {

// The cards in uiMissions belong to the tab in actualIndex, and the two have to change together:
// whoever sets the tab must call Rebuild.
class UIMissionsMenu : public UIPanelBase {
public:
    // Leaves the cards as they are; a change in the missions themselves needs Rebuild.
    void Refresh() override;
    void UpdateSeconds(DateTime serverTime) override;

private:
    void InitComponents() override;
    // Keeps the chosen tab and the handler that InitComponents has set.
    void ReInitComponents() override { Rebuild(); }

    void Rebuild();
    void AddDailyCards();
    void AddVehicleCards();
    // Appends to uiMissions. The caller still has to set the index and the handlers on the card it
    // gets back.
    Ref<UIMission> AddCard(const MissionData& mission, const MissionSaveData& row, bool hasSkip);

    Task<> OnClaimDaily(Ref<UIMission> card);
    Task<> OnClaimVehicle(Ref<UIMission> card);
    Task<> OnSkip(Ref<UIMission> card);
    /// Does nothing while another command is under way.
    Task<> Send(ServerCmd command, int32_t mission, std::optional<ServerRewardReason> reason);

    Ref<UITabController> tabController;
    Ref<ScrollView> scroller;
    Ref<Text> txtDailyMissionsDesc, txtDailyMissionsRemainingTime;
    Ref<UIMission> uiMissionTemplate;
    Ref<SceneObject> goAllDone, goAchievementComingSoon;

    // In the order shown once Rebuild is done; empty when the tab has nothing to list.
    std::vector<Ref<UIMission>> uiMissions;
    int actualIndex = 0;
    // Shared by claims and skips of both kinds of mission.
    bool isSending = false;

    BOOST_DESCRIBE_CLASS(UIMissionsMenu, (UIPanelBase), (), (),
                         (tabController, scroller, txtDailyMissionsDesc, txtDailyMissionsRemainingTime,
                          uiMissionTemplate, goAllDone, goAchievementComingSoon))
};

}  // namespace vx
