/*
 * Plays the mission banner as one coroutine: it shows the old count, runs the bar to the new one,
 * holds it and sends the banner away. Runs share the same widgets, so a caller has to let one end
 * before starting the next.
 */
#include "screens/lobby/hub/UIMissionProgress.h"

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "engine/gui/widgets/Entrance.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UIMissionProgress);

Task<> UIMissionProgress::AnimateProgress(std::string name, int64_t from, int64_t to, int64_t need) {
    txtName->SetText(std::move(name));
    pbProgress->ShowCount(static_cast<double>(from), need);
    SoundManager::PlaySound(SoundType::UIWhoosh3);
    goBanner->SetActive(true);
    co_await Delay(500ms);

    // The cap at 1 makes the last step show exactly the new count; from 2 to 6, a t of 0.5 shows
    // 4.
    for (float t = 0; t < 1 && IsAlive();) {
        t = std::min(t + Clock::DeltaTime(), 1.f);
        pbProgress->ShowCount(std::lerp(static_cast<double>(from), static_cast<double>(to), t), need);
        co_await NextFrame();
    }
    if (!IsAlive()) co_return;
    if (to >= need) SoundManager::PlaySound(SoundType::UIChestNextReward);
    co_await Delay(1s);
    if (!IsAlive()) co_return;

    SoundManager::PlaySound(SoundType::UIWhoosh2);
    // The wait that follows lets the banner leave before ResetPos switches it off.
    Entrance::LeaveAll(goBanner);
    co_await Delay(500ms);
    ResetPos();
}

}  // namespace vx
