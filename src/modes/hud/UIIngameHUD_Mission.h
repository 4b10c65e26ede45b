/// The HUD's line for a car-series mission: its name, its progress and the time that is left.
#pragma once

#include "ui/Extensions.h"

namespace vx {

struct MissionData;

class UIIngameHUD_Mission : public Component {
public:
    /// The first call switches the line on.
    void Set(const MissionData& mission, float progress, float timeLeft);

private:
    Ref<Text> txtMissionDesc, txtMissionProgress, txtRaceWillEnd;
    Ref<SceneObject> goRaceWillEnd;

    BOOST_DESCRIBE_CLASS(UIIngameHUD_Mission, (Component), (), (),
                         (txtMissionDesc, txtMissionProgress, txtRaceWillEnd, goRaceWillEnd))
};

}  // namespace vx
