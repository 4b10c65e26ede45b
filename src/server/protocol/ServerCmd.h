/// Where a command goes and what it asks for. Commands travel as their numbers; the names serve the logs.
#pragma once

#include "base/Enum.h"

namespace vx {

/// The last path element of a command's address. The game sends everything to `User`.
VX_ENUM(EndPointName, Account = 0, User = 1, GameData = 2, HealthCheck = 3, Management = 4, OfferWall = 5,
        Internal_Scheduler = 1000);

/// Numbered in one block an endpoint; the _MIN and _MAX markers bound a block and are never sent.
VX_ENUM(ServerCmd, account_MIN = 0, account_getByID = 1, account_MAX = 2, user_MIN = 100, user_login = 101,
        user_getGlobalUserInfo = 102, user_startGame = 103, user_endGame = 104, user_setSocialUserId = 105,
        user_getSocialUserInfo = 106, user_loginBySocialUserId = 107, user_logoutFromSocial = 108,
        user_debugAddReward = 109, user_completeTutorial = 110, user_upgradeVehicle = 111, user_unlockChest = 112,
        user_collectChest = 113, user_speedUpChest = 114, user_buyIAP = 115, user_debugAddRewardChest = 116,
        user_setUserSettings = 118, user_insertLeagueData = 119, user_getLeague = 120, user_setLeagueRewardShowed = 121,
        user_getGlobalLeaderboard = 122, user_convertGoldToCoin = 123, user_showChestVideo = 124,
        user_buyChestForVideoCount = 125, user_selectVehicle = 126, user_openFreeVideoChest = 127,
        user_showFreeCoinVideo = 128, user_buyMonthlyCard = 129, user_getMessages = 130, user_getMessageReward = 131,
        user_readMessage = 132, user_renewMonthlyCard = 133, user_updateShopDealArena = 134, user_changeUserName = 135,
        user_setGDPR = 136, user_getRaceInfos = 137, user_buyWeeklyReward = 138, user_debugSetVehicleUpgrade = 139,
        user_setUserFacebookId = 140, user_setUserFacebookRewarded = 141, user_getFriendLeaderboard = 142,
        user_buyVehicleItem = 143, user_equipVehicleItem = 144, user_vehicleEnergyRefillVideo = 145,
        user_vehicleEnergyRefillPaid = 146, user_vehicleStartRefill = 147, user_sellVehicleItem = 148,
        user_createClan = 149, user_joinClan = 150, user_leaveClan = 151, user_getClanFullInfo = 152,
        user_getClanMembers = 153, user_getRandomClans = 154, user_getClanLeague = 155, user_insertClanLeagueData = 156,
        user_modifyClan = 157, user_kickClanMember = 158, user_setClanLeagueResultShowed = 159,
        user_buyBattlePass = 160, user_addBattlePassReward = 161, user_buyBattlePassBundle = 162,
        user_claimDailyMissionReward = 163, user_skipDailyMission = 164, user_claimVehicleMissionReward = 165,
        user_speedUpChestVideo = 166, user_getUserInfoAllByName = 167, user_getUserInfoAll = 168,
        user_banUserPermanent = 169, user_banUserTemporary = 170, user_unBanUser = 171, user_sendServerMessage = 172,
        user_joinCarSeries = 173, user_collectCarSeriesArenaReward = 174, user_endCarSeriesGame = 175,
        user_startCarSeriesGame = 176, user_buyVehicleBlueprint = 177, user_giveArenaEnterPriceBack = 178,
        user_giveArenaExtraPriceReward = 179, user_duplicateChestReward = 180, user_upgradeVehicleStat = 181,
        user_rankUpVehicle = 182, user_MAX = 183, gameData_MIN = 500, gameData_getAll = 501, gameData_MAX = 502,
        healthCheck_MIN = 1000, aws_HealthCheck = 1001, healthCheck_MAX = 1002, management_MIN = 1099,
        management_updateServerConfigFile = 1100);

/// The commands that are answered with the player's whole state.
constexpr bool IsLogin(ServerCmd cmd) {
    return cmd == ServerCmd::user_login || cmd == ServerCmd::user_loginBySocialUserId;
}

}  // namespace vx
