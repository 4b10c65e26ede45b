/// The results of a race: a row for each racer, then the player's rewards, counted up one by one. It never closes
/// itself; the race mode waits for `IsContinueable`.
#pragma once

#include "modes/results/UIResultsPlayerInfo.h"
#include "ui/UIPanelBase.h"

namespace vx {

/// Parameters: the arena's record, a `Ref<IngameResult>` and, if there is one, a screenshot for the background.
class UIIngameResults : public UIPanelBase {
public:
    /// This frame, as it ends.
    static Task<Ref<Texture>> TakeScreenshotForBackground();

    /// The player's, in the results last shown; 0 before any.
    static inline int LastRaceRank = 0;

    bool IsContinueable = false;

    /// A player in the lower half may first be offered the entry fee back.
    void Close() override { Continue(); }

private:
    void InitComponents() override;
    void ShowOwnResult();
    void CreateRows();
    Task<> PlayShow();
    bool ShouldOfferEntryFee() const;
    Task<> Continue();

    Ref<UIButton> btnClose;
    Ref<UICarBlueprint> CarBlueprint;
    Ref<UIResultsPlayerInfo> playerTemplate, myInfo;
    Ref<Image> imgArena;
    Ref<Plate> placePlate;
    Ref<Text> txtRaceEndedPosition, txtRaceEndedPositionPostFix, txtRaceTime;

    const ArenaData* arenaData = nullptr;
    Ref<IngameResult> result;
    VehicleResult myResult;
    std::vector<Ref<UIResultsPlayerInfo>> uiPlayers;
    bool isContinuing = false;

    BOOST_DESCRIBE_CLASS(UIIngameResults, (UIPanelBase), (), (),
                         (btnClose, CarBlueprint, playerTemplate, myInfo, imgArena, placePlate, txtRaceEndedPosition,
                          txtRaceEndedPositionPostFix, txtRaceTime))
};

}  // namespace vx
