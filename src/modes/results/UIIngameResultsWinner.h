/// Presents the winner's badge and car for a few seconds.
#pragma once

#include "ui/UIPanelBase.h"
#include "ui/cards/UIPlayerInfo.h"

namespace vx {

class VehicleSaveData;

/// Parameter: a `Ref<IngameResult>`.
class UIIngameResultsWinner : public UIPanelBase {
    void InitComponents() override;
    void OnPanelDestroyed() override;
    void ShowCar(const VehicleSaveData& row);
    Task<> CloseSoon();

    Ref<UIPlayerInfo> winnerInfo;
    /// The car's place and its camera. They belong to the 3D world, and so cannot stand on the canvas.
    Ref<Template> stageTemplate;
    Ref<SceneObject> stage;

    BOOST_DESCRIBE_CLASS(UIIngameResultsWinner, (UIPanelBase), (), (), (winnerInfo, stageTemplate))
};

}  // namespace vx
