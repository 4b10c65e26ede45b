/// One racer's row in the HUD's standings. It slides to the racer's place.
#pragma once

#include "race/vehicles/HUDCarInfo.h"
#include "ui/cards/UIPlayerInfo.h"

namespace vx {

class UIIngameHUD_RacerInfo : public Component {
public:
    void Init(const Ref<UserData>& userData);
    /// `row` counts from 1.
    void Set(const HUDCarInfo& racer, int row);

private:
    Ref<Text> txtPos, txtProgress;
    Ref<SceneObject> goCrashed, goFinished, goIsMe, goIsNotMe;
    Ref<UIPlayerInfo> uiPlayerInfo;

    int oldPos = -1;
    int oldRow = -1;
    int oldProgress = -1;

    BOOST_DESCRIBE_CLASS(UIIngameHUD_RacerInfo, (Component), (), (),
                         (txtPos, txtProgress, goCrashed, goFinished, goIsMe, goIsNotMe, uiPlayerInfo))
};

}  // namespace vx
