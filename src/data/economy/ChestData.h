/// The kinds of chest, and the slots whose chests are free. What a chest holds depends on its arena (`ArenaData`).
#pragma once

#include "base/DateTime.h"
#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/rewards/ComplexReward.h"
#include "data/rewards/Price.h"
#include "data/rewards/ServerRewardReason.h"
#include "data/texts/LocalizableData.h"

namespace vx {

struct ChestData : IData<ChestData, ChestType>, LocalizableData {
    ChestType Type = ChestType::None;
    int32_t OpeningTimeInSec = 0;
    AssetData Icon;
    AssetData IconOpened;
    vx::Price Price;
    vx::Price SpeedUpPrice;  ///< Not used: see `GetSpeedUpPrice`.

    /// Goes by the time left alone, whatever the kind of chest.
    static vx::Price GetSpeedUpPrice(double remainingSeconds);
};
BOOST_DESCRIBE_STRUCT(ChestData, (LocalizableData), (Type, OpeningTimeInSec, Icon, IconOpened, Price, SpeedUpPrice))

struct FreeChestData : IData<FreeChestData, ChestSlot> {
    ChestSlot Slot = ChestSlot::None;
    ServerRewardReason rewardReason = ServerRewardReason::DEBUG;
    int32_t NeededVideoCount = 0;
    int32_t FreeOpenTimeGapInHour = 0;
    bool Enabled = true;
    ComplexReward Reward;

    ServerReward GetReward(const UserInfoForReward& userInfo, DateTime serverTime) const;
    bool IsVideoCountOk(int videoCount) const { return NeededVideoCount == 0 || videoCount >= NeededVideoCount; }
};
BOOST_DESCRIBE_STRUCT(FreeChestData, (), (Slot, rewardReason, NeededVideoCount, FreeOpenTimeGapInHour, Enabled, Reward))

}  // namespace vx
