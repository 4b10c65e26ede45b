/*
 * Maps table numbers to the names and aliases used in SQL, from one constant array. Name and Alias
 * both go through Require, which searches the array and throws for a number without an entry, and
 * then put the result in double quotes. Fields hands out a view of the array itself, which stays
 * valid for the whole run.
 */
#include "server/protocol/ServerTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace vx::ServerTable {
namespace {

// Fields promises ascending numbers, so a new entry goes where its number in DbTables puts it; the
// lookup is linear and does not need the order. An alias must be unique, as rci and lrci are for
// the one table RaceInfos, or a query that uses both entries becomes ambiguous.
constexpr ServerTableData tables[] = {
    {DbTables::Currencies, "Currency", "cur"},
    {DbTables::User, "User", "u"},
    {DbTables::Vehicles, "Vehicles", "vhc"},
    {DbTables::Arenas, "Arenas", "arn"},
    {DbTables::Chests, "Chests", "chs"},
    {DbTables::RaceInfos, "RaceInfos", "rci"},
    {DbTables::LastRaceInfos, "RaceInfos", "lrci"},
    {DbTables::Purchase, "Purchase", "pur"},
    {DbTables::Shop, "Shop", "sh"},
    {DbTables::League, "League", "lg"},
    {DbTables::GlobalLeaderboard, "GlobalLeaderboard", "gll"},
    {DbTables::FreeCoinVideo, "FreeCoinVideo", "fcv"},
    {DbTables::MonthlyCard, "MonthlyCard", "mc"},
    {DbTables::Messages, "Message", "msg"},
    {DbTables::MessageRewards, "MessageReward", "msgr"},
    {DbTables::ReadMessage, "ReadMessage", "rmsg"},
    {DbTables::BannedUsers, "BannedUsers", "bnu"},
    {DbTables::WeeklyReward, "WeeklyReward", "wrd"},
    {DbTables::FriendLeaderboard, "FriendLeaderboard", "frl"},
    {DbTables::VehicleItems, "VehicleItems", "vhci"},
    {DbTables::RaceResult, "RaceResult", "rrs"},
    {DbTables::Clans, "Clans", "cln"},
    {DbTables::ClanMembers, "ClanMembers", "clmm"},
    {DbTables::ClanLeagueActivity, "ClanLeagueActivity", "clla"},
    {DbTables::DailyMission, "DailyMission", "dail"},
    {DbTables::ClanSearch, "ClanSearch", "clsc"},
    {DbTables::ClanLeague, "ClanLeague", "cll"},
    {DbTables::ClanLeagueResults, "ClanLeagueResults", "clre"},
    {DbTables::BattlePass, "BattlePass", "batp"},
    {DbTables::VehicleMission, "VehicleMission", "vhcm"},
    {DbTables::CarSeriesEvent, "CarSeriesEvents", "cse"},
    {DbTables::CarSeriesEventArena, "CarSeriesEventArena", "csea"},
};

const ServerTableData& Require(DbTables table) {
    const auto* found = std::ranges::find(tables, table, &ServerTableData::Table);
    if (found == std::end(tables))
        throw std::out_of_range(fmt::format("Table {} has no name", static_cast<int>(table)));
    return *found;
}

}  // namespace

std::span<const ServerTableData> Fields() {
    return tables;
}

std::string Name(DbTables table) {
    // The quotes keep the capitals and let a reserved word such as User serve as a table name.
    return fmt::format("\"{}\"", Require(table).TableName);
}

std::string Alias(DbTables table) {
    return fmt::format("\"{}\"", Require(table).TableAlias);
}

}  // namespace vx::ServerTable
