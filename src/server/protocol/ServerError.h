/// The outcomes of a command.
#pragma once

#include "base/Enum.h"

namespace vx {

/// The client makes 1 to 7 itself, from failures of the exchange; the others come only from the server.
VX_ENUM(ServerError, no_error = 0, null_response = 1, NoIternetConnection = 2, NeedForceUpdate = 3,
        InvalidServerVersion = 4, ServerMaintenance = 5, NoIternetConnectionAndRestart = 6, Timeout = 7,
        UserNotFound = 8, LoginFailed = 9, UserNameChangeFailed = 10, ChangeUserCountrySame = 11, LogoutFailed = 12,
        InvalidChecksum = 13, VehicleNotFound = 14, VehicleNotUpgradeable = 15, InvalidPurchaseReceipt = 16,
        NotEnoughMoney = 17, ArenaNotFound = 18, ChestNotFound = 19, ChestCollectFailed = 20, ShopBuyFailed = 21,
        VehicleEquipItemFailed = 22, LeagueRewardShowFailed = 23, UserTemporaryBanned = 24, UserPermanentBanned = 25,
        OpenChestForVideoFailed = 26, FreeCoinVideoFailed = 27, FreeCoinVideoMaxed = 28, MonthyCardNotFound = 29,
        InvalidEndGameParam = 30, WeeklyRewardBuyFailed = 31, FacebookAlreadyRewarded = 32,
        StartGameFailedVehicleNotFound = 33, NotEnoughFuel = 34, VehicleItemNotFound = 35, UserAlreadyInOtherClan = 36,
        UserClanNotFound = 37, ClanIsFull = 38, ClanMinimumLeagueError = 39, ClanCreateFailed = 40,
        InvalidClanModify = 41, ClanNotHaveRight = 42, BattlePassAlreadyBought = 43, BattlePassAlreadyRewarded = 44,
        BattlePassLevelNotUnlocked = 45, BattlePassPaidRewardFailed = 46, DailyMissionNotFound = 47,
        DailyMissionAlreadyRewarded = 48, DailyMissionTargetNotReached = 49, DailyMissionClaimFailed = 50,
        VehicleMissionClaimFailed = 51, WrongMessageSetup = 52, CarSeriesAlreadyParticipated = 53,
        CarSeriesNotFound = 54, CarSeriesArenaNotCompleted = 55, CarSeriesWrongVehicle = 56,
        VehicleMissionTargetNotReached = 57, WrongRequestId = 58, VehicleRankUpFailed = 59,
        VehicleUpgradeStatFailed = 60);

}  // namespace vx
