/// The columns of the player's tables, and the long name and short alias under which each travels in a row.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vx {

/// Numbered in one block a table.
enum class eServerField : int32_t {
    // Zero, so a value-initialised eServerField is None. It stands for no column, and a caller
    // that may hold it has to check what Find returns before reading a name.
    None = 0,

    // The user's block starts at 1, and the next one opens at 101. The last number used is 34, so
    // a new column takes 35; reusing a number from the middle would make two names equal, which
    // the compiler accepts in an enum without an error.
    User_Id = 1,
    User_Name = 2,
    User_RegDate = 3,
    User_Flags = 4,
    User_TutorialFlags = 5,
    // The numbers 6 to 8 are columns in their own right, distinct from User_Settings at 21,
    // although they share its name as a prefix.
    User_Settings_FacebookLiked = 6,
    User_Settings_IsGDPRAccepted = 7,
    User_Settings_GDPRFlags = 8,
    User_LastLoginDate = 9,
    User_SocialId = 10,
    User_IsActive = 11,
    User_CountryCode = 12,
    User_NameChangeCount = 13,
    User_Version = 14,
    User_TimeZone = 15,
    User_Age = 16,
    User_SelectedVehicle = 17,
    User_PlayCount = 18,
    User_AvatarId = 19,
    User_RaceRewardCount = 20,
    User_Settings = 21,
    User_TotalEarn = 22,
    // Positions 1 to 4 are consecutive, so position p lies at 22 + p: the third is 25. Keep the
    // four together, in this order.
    User_RacePos1 = 23,
    User_RacePos2 = 24,
    User_RacePos3 = 25,
    User_RacePos4 = 26,
    User_Platform = 27,
    User_MaxTrophy = 28,
    User_FBID = 29,
    User_FBToken = 30,
    User_FBRewarded = 31,
    User_PushNotiToken = 32,
    User_ClanId = 33,
    User_LastRequest = 34,

    // From here on a block opens at a multiple of fifty plus one, and its columns follow without
    // gaps. Vehicle_Fuel, 208, is thus the eighth column of the block that opens at 201.
    Currency_Id = 101,
    Currency_Amount = 102,
    Currency_UserId = 103,

    Vehicle_Id = 201,
    Vehicle_UserId = 202,
    Vehicle_LevelIdx = 203,
    Vehicle_BlueprintAmount = 204,
    // It keeps its number but has no entry in Fields(), where the vehicle's columns go from 204
    // straight to 206. Code that walks the numbers 201 to 214 must allow for the null that Find
    // gives here.
    Vehicle_ColorId = 205,
    Vehicle_Items1 = 206,
    Vehicle_Items2 = 207,
    Vehicle_Fuel = 208,
    Vehicle_NextFuelTime = 209,
    Vehicle_IsRefilling = 210,
    Vehicle_PowerLvl = 211,
    Vehicle_HandlingLvl = 212,
    Vehicle_ReactionLvl = 213,
    Vehicle_NitroLvl = 214,

    Arena_Id = 301,
    Arena_UserId = 302,
    Arena_Trophies = 303,
    Arena_PlayCount = 304,
    Arena_LastPlayTime = 305,

    Chest_UserId = 401,
    Chest_Slot = 402,
    Chest_Type = 403,
    Chest_Started = 404,
    Chest_ArenaId = 405,
    Chest_VideoCount = 406,
    Chest_OpenTime = 407,
    Chest_LastCoinReward = 408,

    // One block serves two entries of DbTables: RaceInfos and LastRaceInfos have the same table
    // name and differ in their aliases, rci and lrci. A query that joins both has to tell equal
    // columns apart by the table's alias, since the number is the same.
    RaceInfo_UserId = 501,
    RaceInfo_VehicleId = 502,
    RaceInfo_ArenaId = 503,
    RaceInfo_Seed = 504,
    RaceInfo_RaceId = 505,
    RaceInfo_Time = 506,
    RaceInfo_Data = 507,
    RaceInfo_RaceDate = 508,
    RaceInfo_Fake = 509,
    RaceInfo_LastTrophies = 510,
    RaceInfo_LaneIndex = 511,
    RaceInfo_VehicleItems1 = 512,
    RaceInfo_VehicleItems2 = 513,
    RaceInfo_IsEnabled = 514,

    Purchase_ReceiptHash = 601,
    Purchase_UserID = 602,
    Purchase_TimeStamp = 603,
    Purchase_IsValid = 604,
    Purchase_Receipt = 605,
    Purchase_ProductID = 606,

    Shop_UserId = 701,
    Shop_IAPType = 702,
    Shop_BuyCount = 703,
    Shop_BuyCountAllTime = 704,
    Shop_LastBuyDate = 705,
    Shop_Arena = 706,

    League_UserId = 801,
    League_Tier = 802,
    League_Seed = 803,
    League_Rewarded = 804,
    League_LastPlayTime = 805,
    League_Rank = 806,
    League_Score = 807,
    League_PlayCount = 808,
    League_Group = 809,

    // The block has this single column; 902 to 1000 are free before the next one opens.
    GlobalLeaderboard_Rank = 901,

    FreeCoinVideo_UserId = 1001,
    FreeCoinVideo_VideoCount = 1002,
    FreeCoinVideo_LastShowDate = 1003,

    MonthlyCard_UserId = 1101,
    MonthlyCard_Id = 1102,
    MonthlyCard_StartDate = 1103,
    MonthlyCard_EndDate = 1104,
    MonthlyCard_LastCollectDate = 1105,

    Message_Id = 1201,
    Message_CreatorUserId = 1202,
    Message_TargetUserId = 1203,
    Message_Title = 1204,
    Message_Text = 1205,
    Message_CreatedTime = 1206,
    Message_EndTime = 1207,
    Message_Platform = 1208,
    Message_Version = 1209,
    Message_IsLocalized = 1210,
    Message_Link = 1211,

    MessageReward_MessageId = 1301,
    MessageReward_CurrencyType = 1302,
    MessageReward_ChestType = 1303,
    MessageReward_ChestArena = 1304,
    MessageReward_VehicleType = 1305,
    MessageReward_Amount = 1306,

    ReadMessage_MessageId = 1401,
    ReadMessage_UserId = 1402,
    ReadMessage_Time = 1403,

    BannedUsers_UserId = 1501,
    BannedUsers_Time = 1502,
    BannedUsers_IsPermanent = 1503,

    WeeklyReward_UserId = 1601,
    WeeklyReward_Seed = 1602,
    WeeklyReward_ActualIndex = 1603,
    WeeklyReward_Id = 1604,

    VehicleItem_UserId = 1701,
    VehicleItem_VehicleId = 1702,
    VehicleItem_ItemType = 1703,
    VehicleItem_ItemId = 1704,

    RaceResult_UserId = 1801,
    RaceResult_ArenaId = 1802,
    RaceResult_TotalPlayCount = 1803,
    RaceResult_PlayCountInArena = 1804,
    RaceResult_PlayerTrophy = 1805,
    RaceResult_EnemyTrophy1 = 1806,
    RaceResult_EnemyTrophy2 = 1807,
    RaceResult_EnemyTrophy3 = 1808,
    RaceResult_VehicleType = 1809,
    RaceResult_VehicleLevel = 1810,
    RaceResult_Date = 1811,

    BattlePass_UserId = 1901,
    BattlePass_Seed = 1902,
    BattlePass_RewardedFree = 1903,
    BattlePass_RewardedPaid = 1904,
    BattlePass_ActualXP = 1905,
    BattlePass_IsPaid = 1906,

    Clan_Id = 2001,
    Clan_Name = 2002,
    Clan_Description = 2003,
    Clan_LogoId = 2004,
    Clan_OwnerId = 2005,
    Clan_ActualLeagueId = 2006,
    Clan_TotalScore = 2007,
    Clan_MinimumLeagueId = 2008,
    Clan_JoinType = 2009,
    Clan_MemberCount = 2010,
    Clan_CountryCode = 2011,
    Clan_CreateTime = 2012,

    // Opens in the middle of the hundred that Clan began, so Clan can grow to 2050 at most. The
    // hundreds alone do not tell the table: 2012 / 100 and 2054 / 100 are both 20. The blocks at
    // 2251, 2351 and 2451 share a hundred in the same way.
    ClanMember_ClanId = 2051,
    ClanMember_UserId = 2052,
    ClanMember_JoinDate = 2053,
    ClanMember_LastResultSeed = 2054,

    ClanLeagueResult_ClanId = 2101,
    ClanLeagueResult_Seed = 2102,
    ClanLeagueResult_Rank = 2103,
    ClanLeagueResult_OldLeagueId = 2104,
    ClanLeagueResult_NewLeagueId = 2105,
    ClanLeagueResult_GroupId = 2106,

    // Laid out like the League block with 1400 added: League_Score is 807 and ClanLeague_Score is
    // 2207. Only the first column differs in kind, a clan here and a user there. A column inserted
    // in one block alone would end this match.
    ClanLeague_ClanId = 2201,
    ClanLeague_Tier = 2202,
    ClanLeague_Seed = 2203,
    ClanLeague_Rewarded = 2204,
    ClanLeague_LastPlayTime = 2205,
    ClanLeague_Rank = 2206,
    ClanLeague_Score = 2207,
    ClanLeague_PlayCount = 2208,
    ClanLeague_Group = 2209,

    // Holds both a clan and a user, so the later columns are not at a fixed distance from those of
    // ClanLeague: Tier is 2202 there and 2253 here, Score 2207 and 2255.
    ClanLeagueActivity_ClanId = 2251,
    ClanLeagueActivity_UserId = 2252,
    ClanLeagueActivity_Tier = 2253,
    ClanLeagueActivity_Seed = 2254,
    ClanLeagueActivity_Score = 2255,
    ClanLeagueActivity_PlayCount = 2256,

    DailyMission_UserId = 2301,
    DailyMission_Seed = 2302,
    DailyMission_Score = 2303,
    DailyMission_IsSkipped = 2304,
    DailyMission_Index = 2305,
    DailyMission_IsRewarded = 2306,

    VehicleMission_UserId = 2351,
    VehicleMission_VehicleId = 2352,
    VehicleMission_Score = 2353,
    VehicleMission_Index = 2354,

    CarSeriesEvent_UserId = 2401,
    CarSeriesEvent_Seed = 2402,
    CarSeriesEvent_VehicleClassType = 2403,
    CarSeriesEvent_VehicleType = 2404,
    CarSeriesEvent_IsJoined = 2405,

    // The first three columns repeat those of CarSeriesEvent, fifty higher. From the fourth on the
    // two blocks part: 2404 is a vehicle type, 2454 an arena type.
    CarSeriesEventArena_UserId = 2451,
    CarSeriesEventArena_Seed = 2452,
    CarSeriesEventArena_VehicleClassType = 2453,
    CarSeriesEventArena_ArenaType = 2454,
    CarSeriesEventArena_MissionIdx = 2455,
    CarSeriesEventArena_LastPlayTime = 2456,
    CarSeriesEventArena_PlayCount = 2457,
    CarSeriesEventArena_IsRewarded = 2458,
};

// Ties a column's number to its two names. The views own no text, so the characters they point at
// must outlive the record, as string literals do.
struct ServerFieldData {
    eServerField Field;
    std::string_view TableFieldName;
    std::string_view TableFieldNameAlias;
};

namespace ServerField {

/// Every column that has names, by ascending number.
std::span<const ServerFieldData> Fields();

/// Null for `None` and `Vehicle_ColorId`, which have no names.
const ServerFieldData* Find(eServerField field);

/// Quoted SQL identifiers. They name columns only: a value always reaches a query as a bound parameter.
std::string Name(eServerField field);
std::string Alias(eServerField field);
std::string NameAsAlias(eServerField field);

}  // namespace ServerField
}  // namespace vx
