/*
 * Ties each language to its column in a row of texts, and builds reading, writing, copying and
 * export on that. `ColumnOf` decides what a language may touch: for None, WordCount and Hungarian
 * it gives null, so reads yield an empty text and writes do nothing. `GetText` adds the fallback
 * to English on top of `GetRealText`. `ToCSV` walks the `Columns` array directly and therefore
 * writes Hungarian as well.
 */
#include "data/texts/LocalizationString.h"

#include "base/Text.h"
#include "data/texts/Worksheet.h"

namespace vx {

namespace {

using Column = std::string LocalizationText::*;

/// In the order of `LanguageType`, from English.
constexpr Column Columns[] = {
    &LocalizationText::EnglishText, &LocalizationText::FrenchText,    &LocalizationText::ItalianText,
    &LocalizationText::GermanText,  &LocalizationText::SpanishText,   &LocalizationText::PortugalText,
    &LocalizationText::RussianText, &LocalizationText::JapaneseText,  &LocalizationText::KoreanText,
    &LocalizationText::ChineseText, &LocalizationText::HungarianText, &LocalizationText::VietnameseText,
};

Column ColumnOf(LanguageType language) {
    if (language < LanguageType::EN || language > LanguageType::VIE || language == LanguageType::HU) return nullptr;
    // English is 1 and has index 0, so Vietnamese, 12, has index 11. Hungarian must keep its place
    // in the array, or Vietnamese would point past the end.
    return Columns[ToInt(language) - ToInt(LanguageType::EN)];
}

}  // namespace

const std::string& LocalizationString::GetText(LanguageType language) const {
    const std::string& own = GetRealText(language);
    return own.empty() ? Texts.EnglishText : own;
}

const std::string& LocalizationString::GetRealText(LanguageType language) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    const Column column = ColumnOf(language);
    return column ? Texts.*column : none;
}

void LocalizationString::SetRealText(LanguageType language, std::string text) {
    if (const Column column = ColumnOf(language)) Texts.*column = std::move(text);
}

void LocalizationString::Update(const LocalizationString& other) {
    Id = other.Id;
    SheetType = other.SheetType;
    // Languages without a column pass through both calls without effect, so this row keeps its own
    // Hungarian text; in a clone that is empty.
    for (const LanguageType language : EnumValues<LanguageType>()) SetRealText(language, other.GetRealText(language));
}

LocalizationString LocalizationString::Clone(const LocalizationString& other) {
    LocalizationString row;
    row.Update(other);
    return row;
}

bool LocalizationString::Search(std::string_view id, std::string_view english, bool isFixText) const {
    const auto matches = [isFixText](std::string_view own, std::string_view wanted) {
        if (isFixText) return wanted.empty() || own == wanted;
        // An empty search text is found at position 0 and so matches everything, which the exact
        // comparison above has to test for separately.
        return text::ToLower(own).find(text::ToLower(wanted)) != std::string::npos;
    };
    return matches(Id.id, id) && matches(Texts.EnglishText, english);
}

std::string LocalizationString::ToCSV() const {
    std::string line = Worksheet::Quote(Id.id) + ",";
    // Every cell is followed by a comma, the last one included: the id and twelve texts give
    // thirteen commas.
    for (const Column column : Columns) line += Worksheet::Quote(Texts.*column) + ",";
    return line + "\n";
}

}  // namespace vx
