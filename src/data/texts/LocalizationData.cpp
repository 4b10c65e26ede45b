/*
 * Keeps the chosen language and its texts as state shared by the whole process, and answers text
 * lookups from it. `ChangeLocalization` fills the map from the table, with English standing in for
 * empty texts, and then raises the event; until it has run, lookups give an empty string. Names
 * and descriptions of balance records go through the overload for `LocalizationID`, which adds
 * break spaces for Chinese and Japanese. `SetString` changes only the table's rows, so the map
 * does not show the edit until another language is chosen.
 */
#include "data/texts/LocalizationData.h"

#include <map>

#include "base/ProcessWide.h"
#include "base/Text.h"
#include "data/shared/Lookup.h"
#include "data/texts/LanguageData.h"

namespace vx {

namespace {

LanguageType currentLanguage = LanguageType::None;
/// Copies, so that an edit of the table's rows leaves the texts whole until the language is chosen again.
std::map<std::string, std::string, std::less<>> currentTexts;

/// The characters after which a line may break in a language that is written without spaces.
std::u32string_view BreakMarks(LanguageType language) {
    if (language == LanguageType::CH) return U"。，";
    return language == LanguageType::JPN ? U"。，？！、のはでがにと" : U"";
}

LanguageType LanguageOfLocale(std::string_view locale) {
    static const std::map<std::string_view, LanguageType> languages = {
        {"fr", LanguageType::FR},  {"de", LanguageType::DE},  {"it", LanguageType::IT},
        {"ja", LanguageType::JPN}, {"ko", LanguageType::KOR}, {"pt", LanguageType::POR},
        {"ru", LanguageType::RU},  {"es", LanguageType::ESP}, {"vi", LanguageType::VIE},
    };
    // Cuts off an encoding or modifier: "fr_FR.UTF-8" becomes "fr_fr", and the cut at the
    // underscore further down leaves "fr".
    const std::string name = text::ToLower(locale.substr(0, locale.find_first_of(".@")));
    // Chinese counts only when the device names neither its simplified nor its traditional form.
    if (name == "zh") return LanguageType::CH;
    const auto found = languages.find(name.substr(0, name.find_first_of("_-")));
    // "zh_cn" is cut to "zh", which the map does not list, so it ends up as English like every
    // other unlisted language.
    return found != languages.end() ? found->second : LanguageType::EN;
}

}  // namespace

Event<> LocalizationData::OnLocalizationChanged;

namespace {

// The constant exists for its initialiser, which registers the callback at program start. The
// callback drops the listeners too, so they have to subscribe again after a reset.
[[maybe_unused]] const bool isKept = ProcessWide::OnReset([] {
    currentLanguage = LanguageType::None;
    currentTexts.clear();
    LocalizationData::OnLocalizationChanged.Clear();
});

}  // namespace

std::string LocalizableData::GetName() const {
    return LocalizationData::GetText(NameId);
}

std::string LocalizableData::GetDescription() const {
    return LocalizationData::GetText(DescriptionId);
}

void LocalizationData::ChangeLocalization(LanguageType language) {
    // Choosing the current language again neither rebuilds the map nor raises the event.
    if (language == currentLanguage) return;
    const LocalizationData& table = *GetData();
    currentLanguage = language;
    currentTexts.clear();
    // `try_emplace` keeps the first of several rows with the same id, which is also the row that
    // `GetString` finds.
    for (const LocalizationString& row : table.Texts) currentTexts.try_emplace(row.Id.id, row.GetText(language));
    // Raised last, so that listeners already read the new language and its texts.
    OnLocalizationChanged.Raise();
}

LanguageType LocalizationData::GetLanguage() {
    return currentLanguage;
}

std::string LocalizationData::GetText(std::string_view id) {
    const auto found = currentTexts.find(id);
    return found != currentTexts.end() ? found->second : "";
}

std::string LocalizationData::GetText(const LocalizationID& id) {
    std::string plain = GetText(id.id);
    const std::u32string_view marks = BreakMarks(currentLanguage);
    if (marks.empty()) return plain;

    std::string spaced;
    // Goes by code points because the marks take several bytes in UTF-8. In Chinese, "A，B" becomes
    // "A， B"; the mark stays and the space follows it.
    for (const char32_t character : text::ToCodePoints(plain)) {
        text::AppendCodePoint(spaced, character);
        if (marks.find(character) != std::u32string_view::npos) spaced += ' ';
    }
    return spaced;
}

LanguageType LocalizationData::GetDefaultLanguage(std::string_view deviceLanguage) {
    const LanguageData* language = LanguageData::GetData(LanguageOfLocale(deviceLanguage));
    // A language without a record, or with one that is not enabled, gives way to English.
    return language && language->IsEnabled ? language->Type : LanguageType::EN;
}

std::string LocalizationData::GetSupportLanguage() {
    switch (currentLanguage) {
        case LanguageType::JPN: return "ja";
        case LanguageType::KOR: return "ko";
        case LanguageType::CH: return "zh_CN";
        case LanguageType::VIE: return "vi";
        default: return "en";
    }
}

const LocalizationString* LocalizationData::GetString(std::string_view id) const {
    return FindBy(Texts, [](const LocalizationString& row) { return std::string_view(row.Id.id); }, id);
}

void LocalizationData::SetString(const LocalizationString& row) {
    // Compares by id but replaces the whole row. If no row has the id, nothing is added.
    std::ranges::replace(Texts, row.Id, row, &LocalizationString::Id);
}

}  // namespace vx
