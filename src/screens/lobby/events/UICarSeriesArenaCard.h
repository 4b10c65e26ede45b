/// One arena of a car series: its ten missions, the one that is next, and what they pay.
#pragma once

#include "base/DateTime.h"
#include "screens/lobby/UICarousel.h"

namespace vx {

class CarSeriesEventArenaSaveData;
class CarSeriesEventSaveData;
class UIFuelPlay;
class UIReward;
class VehicleSaveData;
struct MissionData;

// A numbered marker for one mission. It keeps no state, so each Set redraws it in full.
class UICarSeriesCard_MissionBadge : public Component {
public:
    // `index` is shown as given, so the caller counts from 1.
    void Set(int index, bool isUnlocked, bool isCompleted, bool isSelected);

private:
    Ref<Text> txtIndex;
    Ref<SceneObject> goUnlocked, goLocked, goCompleted, goSelected;

    BOOST_DESCRIBE_CLASS(UICarSeriesCard_MissionBadge, (Component), (), (),
                         (txtIndex, goUnlocked, goLocked, goCompleted, goSelected))
};

// Scaling, fading and selection come from the base class; this class supplies the content and the
// click that starts a mission.
class UICarSeriesArenaCard : public UICarouselCard {
public:
    using ArenaRow = Ref<CarSeriesEventArenaSaveData>;

    /// So many missions of the arena before open this one.
    static constexpr int UNLOCK_MISSION_COUNT = 5;

    /// The first arena has no `previous`.
    void Set(int index, Ref<CarSeriesEventSaveData> event, ArenaRow row, ArenaRow previous,
             Delegate<void(ArenaRow)> onClick);
    // Needs Set first. It adds no objects, so it can be repeated whenever the progress, the
    // registration or the car changes.
    void Refresh();
    // Locks and missions do not follow the clock here; they wait for the next Refresh.
    void UpdateSeconds(DateTime serverTime);
    bool IsUnlocked() const { return isUnlocked; }

private:
    void AddMissionBadges();
    // Called only while there is a mission to play.
    void ShowMission(const MissionData& mission);

    Ref<Image> imgCard, imgLogo;
    // goLockedGlobal and goLockedEventProgress have separate causes and can show together.
    Ref<SceneObject> goLockedGlobal, goLockedEventProgress, goUnlocked, goCompleted, goCurrentMission, goTimelimit,
        goDistancelimit;
    Ref<Text> txtNumber, txtName, txtLockedEventProgress, txtMissionId, txtMissionDesc, txtTimeLimit, txtDistanceLimit;
    Ref<UIReward> uiRewardCompletion, uiRewardMission;
    // Copied once for each mission, with the copies placed under its own parent.
    Ref<UICarSeriesCard_MissionBadge> missionBadgeTemplate;
    Ref<UIFuelPlay> uiFuelPlay;

    Ref<CarSeriesEventSaveData> eventSaveData;
    ArenaRow eventArenaSaveData, previousEventArenaSaveData;
    Ref<VehicleSaveData> vehicleSaveData;
    // As of the last Refresh. It stays true for an arena whose reward has been collected.
    bool isUnlocked = false;

    BOOST_DESCRIBE_CLASS(UICarSeriesArenaCard, (UICarouselCard), (), (),
                         (imgCard, imgLogo, goLockedGlobal, goLockedEventProgress, goUnlocked, goCompleted,
                          goCurrentMission, goTimelimit, goDistancelimit, txtNumber, txtName, txtLockedEventProgress,
                          txtMissionId, txtMissionDesc, txtTimeLimit, txtDistanceLimit, uiRewardCompletion,
                          uiRewardMission, missionBadgeTemplate, uiFuelPlay))
};

}  // namespace vx
