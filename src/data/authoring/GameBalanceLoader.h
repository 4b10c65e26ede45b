/// Reads the spreadsheet's text worksheets into a `GameBalance`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/authoring/GameBalance.h"
#include "data/authoring/Spreadsheet.h"

namespace vx::GameBalanceLoader {

/// Every worksheet but None.
std::vector<LocalizationSheetType> GetSheets();
std::string GetSheetName(LocalizationSheetType type);
std::optional<LocalizationSheetType> GetSheetType(std::string_view name);
/// From 1; 0 for one that `GetSheets` lacks.
int GetSheetIndex(LocalizationSheetType type);

/// Replaces the balance's texts by those of the worksheets. False when one could not be read; the others still load.
bool LoadAll(const Spreadsheet& spreadsheet, GameBalance& gameBalance,
             const std::vector<LocalizationSheetType>& sheets);

}  // namespace vx::GameBalanceLoader
