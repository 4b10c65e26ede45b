/*
 * HasPositiveEvent arms the prompt, and CheckRateNow spends it only on a player with a profile who
 * has raced enough and not yet rated.
 */
#include "player/RateNowManager.h"

#include "base/ProcessWide.h"
#include "data/GeneralData.h"
#include "player/UserManager.h"

namespace vx {
namespace {

// With 5 races nothing is shown yet; the sixth makes the prompt possible.
constexpr int RacesBeforeAsking = 5;

}  // namespace

RateNowManager* RateNowManager::Instance() {
    static RateNowManager instance;
    [[maybe_unused]] static const bool isKept = ProcessWide::Kept(instance);
    return &instance;
}

Task<> RateNowManager::CheckRateNow() {
    const auto me = UserManager::Me();
    if (!HasPositiveEvent || LocalUserData::IsGameRated.Get() || !me ||
        me->UserSaveData->PlayCount <= RacesBeforeAsking)
        co_return;
    // Cleared before the wait, so a second call while the popup is open returns at once.
    HasPositiveEvent = false;
    co_await PlayerNeeds::Prompts->ShowRateNowPopup();
}

Task<> RateNowManager::Rate() {
    PlayerNeeds::Host->OpenWebAddress(GeneralData::GetData()->Android_RateNowUrl);
    co_return;
}

}  // namespace vx
