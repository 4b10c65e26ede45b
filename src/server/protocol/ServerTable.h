/// The name and the short alias of each of the player's tables in the server's database.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "server/protocol/DbTables.h"

namespace vx {

struct ServerTableData {
    DbTables Table;
    std::string_view TableName;
    std::string_view TableAlias;
};

namespace ServerTable {

/// Every table but `None`, by ascending number.
std::span<const ServerTableData> Fields();

/// Quoted SQL identifiers.
std::string Name(DbTables table);
std::string Alias(DbTables table);

}  // namespace ServerTable
}  // namespace vx
