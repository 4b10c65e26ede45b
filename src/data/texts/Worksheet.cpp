/*
 * Reads a CSV file of texts into rows of cells, gives access to them and writes them back. `Parse`
 * holds a view of the text that the Take helpers shorten from the front: `TakeCell` takes one
 * cell, `TakeRow` a whole row with its line end, and problems go to `Fail`, which throws. Line
 * breaks are real ones in memory and a backslash with an n in the file, so `Quote` undoes the
 * replacement that `TakeRow` makes. Rows may be shorter than the list of columns, so `Cell` reads
 * a missing cell as empty and `SetCell` lengthens the row.
 */
#include "data/texts/Worksheet.h"

#include <algorithm>
#include <filesystem>

#include "base/Text.h"
#include "data/DataBase.h"

namespace vx {

namespace {

using Row = std::vector<std::string>;

[[noreturn]] void Fail(std::string_view fileName, size_t rowNumber, std::string_view problem) {
    throw BalanceError(fmt::format("{}: row {}: {}", fileName, rowNumber, problem));
}

/// Takes one cell off the front of `csv`, leaving what ends it. None for a quote that is never closed.
std::optional<std::string> TakeCell(std::string_view& csv) {
    // A cell counts as quoted only if it starts with a quote. In any other, quotes are ordinary
    // characters and the cell runs to the next comma, line end or end of the text.
    if (!csv.starts_with('"')) {
        const std::string_view cell = csv.substr(0, csv.find_first_of(",\r\n"));
        csv.remove_prefix(cell.size());
        return std::string(cell);
    }
    std::string cell;
    // Each turn starts with `csv` at an opening quote. Two quotes in a row stand for one: in
    // "a""b" the first turn takes a, adds a quote and leaves the second quote as the opening one
    // for b.
    while (true) {
        const size_t close = csv.find('"', 1);
        if (close == std::string_view::npos) return std::nullopt;
        cell += csv.substr(1, close - 1);
        csv.remove_prefix(close + 1);
        if (!csv.starts_with('"')) return cell;
        cell += '"';
    }
}

bool Take(std::string_view& csv, std::string_view prefix) {
    if (!csv.starts_with(prefix)) return false;
    csv.remove_prefix(prefix.size());
    return true;
}

Row TakeRow(std::string_view& csv, std::string_view fileName, size_t rowNumber) {
    Row row;
    do {
        const auto cell = TakeCell(csv);
        if (!cell) Fail(fileName, rowNumber, "a quote is never closed");
        if (!text::IsValidUtf8(*cell)) Fail(fileName, rowNumber, "this is not UTF-8");
        row.push_back(text::Replace(*cell, "\\n", "\n"));
    } while (Take(csv, ","));
    Take(csv, "\r");
    // A row ends with \n, with \r\n or with the text itself. Anything else left here is an error,
    // such as the b in "a"b.
    if (!Take(csv, "\n") && !csv.empty()) Fail(fileName, rowNumber, "expected a comma after the closing quote");
    return row;
}

// Takes a copy because it trims and quotes the cells in place. Empty cells at the end are dropped,
// which `Parse` accepts since a row may end early: a, b and two empty cells become a,b.
std::string Line(Row row) {
    while (!row.empty() && row.back().empty()) row.pop_back();
    for (std::string& cell : row) cell = Worksheet::Quote(cell);
    return text::Join(row, ",") + "\n";
}

}  // namespace

Worksheet Worksheet::Parse(std::string fileName, std::string_view csv) {
    Take(csv, "\xEF\xBB\xBF");  // The byte-order mark that spreadsheet programs write.
    // The name is copied and not moved, because `TakeRow` and the errors below still need it.
    Worksheet sheet{.FileName = fileName, .Columns = TakeRow(csv, fileName, 1)};
    for (const std::string& column : sheet.Columns)
        if (!column.empty() && column != IdColumn && column != ChangeColumn && !EnumFromName<LanguageType>(column))
            Fail(fileName, 1, fmt::format("\"{}\" is no column of a worksheet", column));

    while (!csv.empty()) {
        // Taken before the row is added: the first has 0 + 2 = 2, as the column names are row 1. A
        // quoted cell that spans several lines still counts as part of one row.
        const size_t rowNumber = sheet.Rows.size() + 2;
        if (sheet.Rows.emplace_back(TakeRow(csv, fileName, rowNumber)).size() > sheet.Columns.size())
            Fail(fileName, rowNumber, "more cells than columns; a text with a comma needs quotes");
    }
    return sheet;
}

std::string Worksheet::ToCSV() const {
    std::string csv = Line(Columns);
    for (const Row& row : Rows) csv += Line(row);
    return csv;
}

std::string Worksheet::Quote(std::string_view cell) {
    const std::string oneLine = text::Replace(cell, "\n", "\\n");
    // Line breaks are already replaced, so only commas, quotes and \r call for quoting. The text
    // 5" wide is written as "5"" wide".
    if (oneLine.find_first_of(",\"\r") == std::string::npos) return oneLine;
    return '"' + text::Replace(oneLine, "\"", "\"\"") + '"';
}

LocalizationSheetType Worksheet::SheetType() const {
    const std::string name = std::filesystem::path(FileName).filename();
    return EnumFromName<LocalizationSheetType>(name.substr(0, name.find('.'))).value_or(LocalizationSheetType::GUI);
}

std::string_view Worksheet::Cell(size_t row, std::string_view column) const {
    // An unknown column gets the index `Columns.size()`, which no row built by `Parse` or
    // `SetCell` reaches, so the result is empty. The view points into the sheet and must not be
    // kept across a change to it.
    const auto index = static_cast<size_t>(std::ranges::find(Columns, column) - Columns.begin());
    return row < Rows.size() && index < Rows[row].size() ? Rows[row][index] : std::string_view();
}

void Worksheet::SetCell(size_t row, std::string_view column, std::string value) {
    const auto index = static_cast<size_t>(std::ranges::find(Columns, column) - Columns.begin());
    // For a missing column, `index` is already the position it gets by being added at the end.
    if (index == Columns.size()) Columns.emplace_back(column);
    if (row >= Rows.size()) Rows.resize(row + 1);
    if (index >= Rows[row].size()) Rows[row].resize(index + 1);
    Rows[row][index] = std::move(value);
}

LocalizationString Worksheet::ReadRow(size_t row) const {
    LocalizationString string{.Id = {std::string(Cell(row, IdColumn))}};
    // Runs to the length of the row, not of `Columns`, as the row may end early. The caller has to
    // pass a row that exists.
    for (size_t column = 0; column < Rows[row].size(); ++column) {
        const auto language = EnumFromName<LanguageType>(Columns[column]);
        // `SetRealText` ignores Hungarian, so its text is stored directly to be kept for export.
        if (language == LanguageType::HU) string.Texts.HungarianText = Rows[row][column];
        if (language) string.SetRealText(*language, Rows[row][column]);
    }
    return string;
}

}  // namespace vx
