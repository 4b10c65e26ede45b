// The counts on the menus' badges.
#include <algorithm>

#include "base/Log.h"
#include "core/plain/TimeUtils.h"
#include "data/GeneralData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/IAPData.h"
#include "data/missions/MissionDifficultyData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "player/LocalUserData.h"
#include "server/ServerManager.h"

namespace vx {
namespace {

int CountIf(const auto& range, auto predicate) {
    return static_cast<int>(std::ranges::count_if(range, predicate));
}

}  // namespace

// The new-car flag opens the count and each upgradeable car adds one, so a set flag and two such
// cars give 3. A row whose type has no car data is logged and adds nothing.
int LocalUserData::GetVehiclesBadgeCount() const {
    int count = HasNewCarFlag();
    for (const auto& car : Vehicles.Values()) {
        if (car->GetVehicleData())
            count += car->IsUpgradeable();
        else
            Log::Error("The player's cars include one of type {}", car->Type);
    }
    return count;
}

int LocalUserData::GetTuningBadge() {
    const auto car = GetSelectedVehicle();
    // An unowned car leaves before its class and stats are looked up.
    if (!car->IsOwned()) return 0;
    const VehicleClassData& carClass = *car->GetVehicleData()->GetVehicleClassData();
    // A stat counts when it is shown, is below its rank limit and has a next step that the player
    // can pay now. The limit is tested before the price is asked for. Each stat is held against
    // the whole balance, so two may count where the money is enough for one.
    const auto canTune = [&](const VehicleStatTypeData* stat) {
        return stat->IsVisibleOnUI && !car->IsStatRankLimitReached(stat->Type) &&
               HasPrice(carClass.GetStatUpgradePrice(car->GetStatLevelIdx(stat->Type)));
    };
    return CountIf(VehicleStatTypeData::GetDatas(), canTune) + car->IsUpgradeable();
}

int LocalUserData::GetImportCarsBadge() const {
    constexpr IAPType keyChests[] = {IAPType::ChestBronzeKey, IAPType::ChestSilverKey, IAPType::ChestGoldKey};
    // The three chests are tested one by one against the same balance, so the result runs from 0
    // to 3.
    return CountIf(keyChests, [this](IAPType offer) { return HasPrice(IAPData::GetData(offer)->Price); });
}

int LocalUserData::GetMessagesBadgeCount() const {
    return static_cast<int>(GetMessages().size());
}

int LocalUserData::GetFreeVideoRemainingCount(DateTime serverTime) const {
    const int perDay = GeneralData::GetData()->FreeCoinVideoPerDay;
    // The clamp keeps the result between 0 and perDay: with 5 a day, 2 watched leave 3, and 7
    // watched leave 0 and not -2. It needs a perDay that is not negative.
    return perDay - std::clamp(FreeCoinVideos->GetVideoCount(serverTime), 0, perDay);
}

int LocalUserData::GetFreeMenuBadgeCount(DateTime serverTime, bool onceADay) const {
    if (onceADay && !TimeUtils::IsNewDay(LastFreeVideoBadgeShowTime.Get(), serverTime)) return 0;
    return GetFreeVideoRemainingCount(serverTime);
}

int LocalUserData::GetClaimableBattlePassRewardCount(DateTime serverTime) {
    const auto pass = GetBattlePassSaveData(serverTime);
    if (!pass->GetBattlePassData()->GetActualRewards(serverTime)) return 0;
    int count = 0;
    // The index of the next level is an exclusive bound: a 3 means that levels 0, 1 and 2 are
    // looked at. Each level has a free and a paid reward, so a paid pass with nothing taken gives
    // 6 and an unpaid one gives 3.
    for (int level = 0, unlocked = pass->GetNextLevelIndex(serverTime); level < unlocked; ++level) {
        count += !pass->IsRewarded(level, false);
        count += pass->IsPaid && !pass->IsRewarded(level, true);
    }
    return count;
}

int LocalUserData::GetClaimableDailyMissionsCount() const {
    // The seed is taken once for all rows, and a claimable mission of another day does not count.
    const std::string today = DailyMissionData::GetActualSeed(ServerManager::Now());
    return CountIf(DailyMissions.Values(), [&](const auto& row) { return row->Seed == today && row->IsClaimable(); });
}

int LocalUserData::GetClaimableVehicleMissionsCount() const {
    return CountIf(VehicleMissions.Values(), [](const auto& row) { return row->IsClaimable(); });
}

}  // namespace vx
