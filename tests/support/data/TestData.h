/// The game's real balance data and texts, for any test.
#pragma once

#include <string>
#include <vector>

#include "data/load/BalanceFiles.h"

namespace vx::test {

/// Replaces the first occurrence of `From` in a file such as "balance/arenas.json". An empty `From` stands for the
/// whole file, which may be a new one.
struct DataEdit {
    std::string File;
    std::string From;
    std::string To;
};

/// The sources in content/, edited. Throws when an edit finds nothing to replace.
BalanceFiles DataFiles(const std::vector<DataEdit>& edits = {});

/// Makes them the current database, with its texts in English.
void LoadDataBase(const std::vector<DataEdit>& edits = {});

}  // namespace vx::test
