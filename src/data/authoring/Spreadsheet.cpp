/*
 * Reads and edits worksheets as whole files. `Read` parses every file of a sheet type, and the
 * three public writers pick a part and a row index, which `WriteRow` fills in and saves. Row
 * indices start from 0 at the first text row. Each writer reads the files anew, so nothing is
 * cached between calls.
 */
#include "data/authoring/Spreadsheet.h"

#include <set>

#include "base/Log.h"
#include "base/Text.h"

namespace vx {

namespace {

/// Another program may be in the middle of saving a worksheet.
constexpr int ReadAttemptsOfAnUpdate = 3;
constexpr int FirstTextRow = 2;
constexpr int LastRow = 1'000'000;

}  // namespace

std::optional<std::vector<Worksheet>> Spreadsheet::Read(LocalizationSheetType type) const try {
    const Path main = folder / (ToString(type) + ".csv");
    std::set<Path> others;
    // The set puts the extra files in path order, since a directory iterator promises none. The
    // main file is left out here and goes in front below.
    for (const Path& file : std::filesystem::directory_iterator(folder))
        if (file != main && file.extension() == ".csv" && Worksheet{file}.SheetType() == type) others.insert(file);

    std::vector<Worksheet> parts{Worksheet::Parse(main, Files::ReadText(main))};
    for (const Path& file : others) parts.push_back(Worksheet::Parse(file, Files::ReadText(file)));
    return parts;
} catch (const std::runtime_error& failure) {
    Log::Exception(failure);
    return std::nullopt;
}

bool Spreadsheet::AppendToSheet(const LocalizationString& text) const {
    const auto parts = Read(text.SheetType);
    return parts && WriteRow(parts->front(), parts->front().Rows.size(), text);
}

bool Spreadsheet::WriteToSheet(const LocalizationString& text, std::string_view startCell) const {
    const auto number = startCell.starts_with('A') ? text::Parse<int>(startCell.substr(1)) : std::nullopt;
    // "A7" gives 7, and 7 - 2 is row index 5. The lower bound keeps that difference from going
    // negative before the cast to `size_t`.
    if (!number || *number < FirstTextRow || *number > LastRow) return false;
    const auto parts = Read(text.SheetType);
    return parts && WriteRow(parts->front(), static_cast<size_t>(*number - FirstTextRow), text);
}

bool Spreadsheet::UpdateLocalizationInformationOnSheet(const LocalizationString& text) const {
    std::optional<std::vector<Worksheet>> parts;
    for (int attempt = 0; attempt < ReadAttemptsOfAnUpdate && !parts; ++attempt) parts = Read(text.SheetType);
    if (!parts) return false;

    for (const Worksheet& part : *parts)
        for (size_t row = 0; row < part.Rows.size(); ++row)
            if (part.Cell(row, Worksheet::IdColumn) == text.Id.id) return WriteRow(part, row, text);
    return WriteRow(parts->front(), parts->front().Rows.size(), text);
}

// `sheet` is a copy, so a failed write leaves the caller's rows as they were.
bool Spreadsheet::WriteRow(Worksheet sheet, size_t row, const LocalizationString& text) const try {
    sheet.SetCell(row, Worksheet::IdColumn, text.Id.id);
    sheet.SetCell(row, Worksheet::ChangeColumn, "x");
    for (const LanguageType language : EnumValues<LanguageType>()) {
        const std::string column = ToString(language);
        const std::string& cell = text.GetRealText(language);
        // The HU column is left as it stands, even where the text differs.
        if (language != LanguageType::HU && cell != sheet.Cell(row, column)) sheet.SetCell(row, column, cell);
    }
    Files::Write(sheet.FileName, sheet.ToCSV());
    return true;
} catch (const FileError& failure) {
    Log::Exception(failure);
    return false;
}

}  // namespace vx
