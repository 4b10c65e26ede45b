/// One CSV file of texts. Its first row names the columns: "ID", "Change" and one for each language, named as in
/// `LanguageType`. Every later row is one text, and may end early. In a cell, \n stands for a line break.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/texts/LocalizationString.h"

namespace vx {

struct Worksheet {
    static constexpr std::string_view IdColumn = "ID";
    static constexpr std::string_view ChangeColumn = "Change";

    std::string FileName;
    std::vector<std::string> Columns;
    std::vector<std::vector<std::string>> Rows;  ///< The first of these is row 2 of the sheet.

    /// Throws `BalanceError`, with file and row, for broken quoting, an unknown column or a row that is too long.
    static Worksheet Parse(std::string fileName, std::string_view csv);
    std::string ToCSV() const;
    /// A cell as it is written: in quotes when it holds a comma or a quote.
    static std::string Quote(std::string_view cell);

    /// "Cars.csv" is the worksheet Cars, and "GUI.Lobby.csv" a part of GUI, as is a file of any other name.
    LocalizationSheetType SheetType() const;
    /// Empty where the sheet has no such cell.
    std::string_view Cell(size_t row, std::string_view column) const;
    /// Adds the row and the column when they are missing.
    void SetCell(size_t row, std::string_view column, std::string value);
    /// Its `SheetType` is left to the caller.
    LocalizationString ReadRow(size_t row) const;
};

}  // namespace vx
