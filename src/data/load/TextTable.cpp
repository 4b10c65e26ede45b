/*
 * Parses the files under "texts/" as worksheets and appends their rows to one table, checking each
 * kept row as it is added. A map from id to first use lets a later row be compared with the
 * earlier one.
 */
#include "data/load/TextTable.h"

#include <algorithm>
#include <unordered_map>

#include "data/DataBase.h"
#include "data/load/BalanceFiles.h"
#include "data/texts/Worksheet.h"

namespace vx {

std::vector<LocalizationString> ReadTextTable(const BalanceFiles& files) {
    struct FirstUse {
        std::string_view File;
        // An index stays valid when the table grows and reallocates; a pointer or reference to the
        // row would not.
        size_t Index;
    };
    std::vector<LocalizationString> table;
    std::unordered_map<std::string, FirstUse> seen;

    for (const auto& entry : files.Entries) {
        if (!entry.first.starts_with("texts/")) continue;
        const Worksheet sheet = Worksheet::Parse(entry.first, entry.second);
        const LocalizationSheetType sheetType = sheet.SheetType();
        for (size_t row = 0; row < sheet.Rows.size(); ++row) {
            const auto fail = [&](std::string_view problem) {
                throw BalanceError(fmt::format("{}: row {}: {}", entry.first, row + 2, problem));
            };
            // Blank rows are skipped before the checks, yet still count in the reported row
            // numbers: index 0 is reported as row 2.
            if (std::ranges::all_of(sheet.Rows[row], [](const std::string& cell) { return cell.empty(); })) continue;
            LocalizationString& text = table.emplace_back(sheet.ReadRow(row));
            text.SheetType = sheetType;
            if (text.Id.id.empty() || text.Texts.EnglishText.empty()) fail("a text needs an ID and an EN cell");

            // For a new id this finds the row just added, which then equals itself. A repeated id
            // with the same English text passes too, and both rows stay in the table.
            const FirstUse& first = seen.try_emplace(text.Id.id, entry.first, table.size() - 1).first->second;
            if (table[first.Index].Texts.EnglishText != text.Texts.EnglishText)
                fail(fmt::format("{} has another English text in {}", text.Id.id, first.File));
        }
    }
    return table;
}

}  // namespace vx
