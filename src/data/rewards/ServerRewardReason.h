/// The reasons under which the server grants rewards.
#pragma once

#include "base/Enum.h"

namespace vx {

// Pins every reason to an explicit number, 0 to 29 without gaps or repeats, so entries can be
// reordered or added without shifting the others. A new reason takes a number not yet used;
// renumbering one changes what an already written number means.
VX_ENUM(ServerRewardReason, DEBUG = 0, InitialReward = 1, ArenaReward = 2, ArenaChest = 3, BuyIAP = 4,
        ConvertGoldToCoin = 5, LeagueEndReward = 6, PremiumVideoReward = 7, FreeChest1 = 8, FreeChest2 = 9,
        FreeCoinVideo = 10, Message = 11, MonthlyCardPurchaseReward = 12, MonthlyCardRenewReward = 13,
        WeeklyReward = 14, IngameTutorialReward = 15, FBLoginReward = 16, BuyVehicleItem = 17,
        SellVehicleItemReward = 18, BattlePassReward = 19, DailyMissionReward = 20, VehicleMissionReward = 21,
        BattlePassBundle = 22, ServerMessage = 23, CarSeriesMissionReward = 24, CarSeriesArenaReward = 25,
        BuyVehicleBlueprint = 26, ArenaEnterPriceBack = 27, ArenaExtraPriceReward = 28, ArenaChestDuplicate = 29);

}  // namespace vx
