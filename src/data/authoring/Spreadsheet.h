/// The spreadsheet in which the texts are written: a folder of CSV worksheets, such as content/texts.
/// This folder of the library is for authoring tools; the game reads its texts from the baked database.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "data/texts/Worksheet.h"

namespace vx {

class Spreadsheet {
public:
    explicit Spreadsheet(Path sheetFolder) : folder(std::move(sheetFolder)) {}

    /// The files of a worksheet, the one that bears its plain name first. Nothing when that one is missing or any
    /// is unreadable, which is logged.
    std::optional<std::vector<Worksheet>> Read(LocalizationSheetType type) const;

    // Each writes a row to the worksheet of its `SheetType`, marks it as changed, and says whether that worked.
    bool AppendToSheet(const LocalizationString& text) const;
    /// `startCell` is the first cell of a row below the column names, such as "A7".
    bool WriteToSheet(const LocalizationString& text, std::string_view startCell) const;
    /// Finds the row by its id, and appends it when there is none.
    bool UpdateLocalizationInformationOnSheet(const LocalizationString& text) const;

private:
    bool WriteRow(Worksheet sheet, size_t row, const LocalizationString& text) const;

    Path folder;
};

}  // namespace vx
