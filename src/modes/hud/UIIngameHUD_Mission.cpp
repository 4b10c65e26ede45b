/*
 * Fills in the mission line; the name is written only when the line is switched on, while progress
 * and time follow every call.
 */
#include "modes/hud/UIIngameHUD_Mission.h"

#include "base/Text.h"
#include "core/plain/FormatUtil.h"
#include "data/missions/MissionData.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UIIngameHUD_Mission);

void UIIngameHUD_Mission::Set(const MissionData& mission, float progress, float timeLeft) {
    if (!Owner()->IsActiveSelf()) {
        SetActive(true);
        txtMissionDesc->SetText(text::ToUpper(mission.GetName()));
    }
    if (timeLeft > 0) goRaceWillEnd->SetActive(true);
    using FormatUtil::FormatFloat;
    txtMissionProgress->SetText(FormatFloat(progress) + "/" + FormatFloat(static_cast<float>(mission.TargetValue)));
    // Adding 1 before cutting off keeps the last second at 1: 4.2 shows 5, and 0.4 shows 1.
    Extensions::SetText(txtRaceWillEnd, static_cast<int>(timeLeft + 1));
}

}  // namespace vx
