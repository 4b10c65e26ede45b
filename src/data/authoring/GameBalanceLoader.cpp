/*
 * Turns worksheet rows into the balance's localized items, keyed by text id, and maps sheet types
 * to names and positions. `LoadAll` empties the items once, then hands the parts of each requested
 * type to `Load_Localization` in the order in which `Spreadsheet::Read` returns them. That order
 * matters, because the first row with an id wins.
 */
#include "data/authoring/GameBalanceLoader.h"

#include <algorithm>

namespace vx::GameBalanceLoader {
namespace {

void Load_Localization(Balance_Localization& localization, LocalizationSheetType type, const Worksheet& sheet) {
    int& lastRow = localization.LastRowId[type];
    for (size_t row = 0; row < sheet.Rows.size(); ++row) {
        // Rows count from 0 here but from 2 in the file, below the column names, so index 5 is row
        // 7. Over several parts of one type the largest number stays.
        lastRow = std::max(lastRow, static_cast<int>(row) + 2);
        Balance_Localization::LocalizedItem item{.id = {std::string(sheet.Cell(row, Worksheet::IdColumn))},
                                                 .sheetName = GetSheetName(type)};
        for (const std::string& column : sheet.Columns)
            if (const auto language = EnumFromName<LanguageType>(column); language && !sheet.Cell(row, column).empty())
                item.localizations[*language] = sheet.Cell(row, column);
        // A row without an id is skipped, though it still counts towards the last row; a repeated
        // id keeps its first item.
        if (!item.id.id.empty() && !localization.items.ContainsKey(item.id)) localization.items.Add(item.id, item);
    }
}

}  // namespace

std::vector<LocalizationSheetType> GetSheets() {
    auto sheets = EnumValues<LocalizationSheetType>();
    std::erase(sheets, LocalizationSheetType::None);
    return sheets;
}

std::string GetSheetName(LocalizationSheetType type) {
    return ToString(type);
}

std::optional<LocalizationSheetType> GetSheetType(std::string_view name) {
    return EnumFromName<LocalizationSheetType>(name);
}

int GetSheetIndex(LocalizationSheetType type) {
    const auto sheets = GetSheets();
    const auto found = std::ranges::find(sheets, type);
    return found != sheets.end() ? static_cast<int>(found - sheets.begin()) + 1 : 0;
}

bool LoadAll(const Spreadsheet& spreadsheet, GameBalance& gameBalance,
             const std::vector<LocalizationSheetType>& sheets) {
    gameBalance.localization.items.Clear();
    bool loadSuccess = true;
    for (const LocalizationSheetType type : sheets) {
        if (type == LocalizationSheetType::None) continue;
        if (const auto parts = spreadsheet.Read(type))
            for (const Worksheet& part : *parts) Load_Localization(gameBalance.localization, type, part);
        else
            loadSuccess = false;
    }
    return loadSuccess;
}

}  // namespace vx::GameBalanceLoader
