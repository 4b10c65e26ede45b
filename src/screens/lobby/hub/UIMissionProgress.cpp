#include "screens/lobby/hub/UIMissionProgress.h"

#include <fmt/format.h>

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "engine/gui/widgets/Entrance.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UIMissionProgress);

Task<> UIMissionProgress::AnimateProgress(std::string name, int64_t from, int64_t to, int64_t need) {
    txtName->SetText(std::move(name));
    ShowCount(static_cast<double>(from), need);
    SoundManager::PlaySound(SoundType::UIWhoosh3);
    goBanner->SetActive(true);
    co_await Delay(500ms);

    for (float t = 0; t < 1 && IsAlive();) {
        t = std::min(t + Clock::DeltaTime(), 1.f);
        ShowCount(std::lerp(static_cast<double>(from), static_cast<double>(to), t), need);
        co_await NextFrame();
    }
    if (!IsAlive()) co_return;
    if (to >= need) SoundManager::PlaySound(SoundType::UIChestNextReward);
    co_await Delay(1s);
    if (!IsAlive()) co_return;

    SoundManager::PlaySound(SoundType::UIWhoosh2);
    Entrance::LeaveAll(goBanner);
    co_await Delay(500ms);
    ResetPos();
}

void UIMissionProgress::ShowCount(double count, int64_t need) {
    const double share = need > 0 ? count / static_cast<double>(need) : 1;
    pbProgress->Set(static_cast<float>(share), fmt::format("{}/{}", static_cast<int64_t>(count), need));
    pbProgress->SetFillLook(share >= 1 ? "bar-ready" : "bar-fill");
}

}  // namespace vx
