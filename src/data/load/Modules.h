/// The forty data assets of the database.
#pragma once

#include "data/DataBase.h"

namespace vx {

struct Catalogue;

/// Reads them in their fixed order. Throws `BalanceError` at the first that is missing or malformed.
DataBase::Holders LoadResources(const BalanceFiles& files, Catalogue& catalogue);

}  // namespace vx
