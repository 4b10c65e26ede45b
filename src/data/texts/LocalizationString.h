/// One row of the text table: an id and its text in every language.
#pragma once

#include <string>
#include <string_view>

#include "data/texts/LanguageType.h"
#include "data/texts/LocalizableData.h"

namespace vx {

/// The authoring worksheet that a row belongs to.
VX_ENUM(LocalizationSheetType, None = 0, GUI = 1, Currencies = 2, Cars = 3, Chests = 4, IAP = 5, Leagues = 6,
        Notifications = 7, Missions = 8);

struct LocalizationText {
    std::string EnglishText;
    std::string FrenchText;
    std::string ItalianText;
    std::string GermanText;
    std::string SpanishText;
    std::string PortugalText;
    std::string RussianText;
    std::string JapaneseText;
    std::string KoreanText;
    std::string ChineseText;
    std::string HungarianText;  ///< Carried and exported, but no language reads it.
    std::string VietnameseText;
};

struct LocalizationString {
    LocalizationID Id;
    LocalizationSheetType SheetType = LocalizationSheetType::None;
    LocalizationText Texts;

    /// The language's column, or the English one when that is empty.
    const std::string& GetText(LanguageType language) const;
    /// The language's column; empty for a language that has none.
    const std::string& GetRealText(LanguageType language) const;
    void SetRealText(LanguageType language, std::string text);

    const LocalizationID& GetLocalizationId() const { return Id; }
    void SetId(std::string id) { Id.id = std::move(id); }

    /// Takes over the other row's id, worksheet and every column that a language reads.
    void Update(const LocalizationString& other);
    static LocalizationString Clone(const LocalizationString& other);

    /// Matches parts of the id and the English text in any case, or with `isFixText` the whole of each.
    /// An empty argument matches everything.
    bool Search(std::string_view id, std::string_view english, bool isFixText) const;
    std::string ToCSV() const;
};

}  // namespace vx
