/// The text table and the current language. The language outlives a restart of the client; main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "data/IData.h"
#include "data/texts/LocalizableData.h"
#include "data/texts/LocalizationString.h"

namespace vx {

/// Marks a text id in code, as in `won ? "Result_win"_id : "Result_loss"_id`, so that the baker can check that the
/// table has it. A literal that directly follows `GetText(` needs no mark.
constexpr const char* operator""_id(const char* id, std::size_t) {
    return id;
}

struct LocalizationData : ISingleData<LocalizationData> {
    std::vector<LocalizationString> Texts;

    /// Raised when the language really changes.
    static Event<> OnLocalizationChanged;

    static void ChangeLocalization(LanguageType language);
    static LanguageType GetLanguage();

    /// The text in the current language; "" for an unknown id, and before a language is chosen.
    static std::string GetText(std::string_view id);
    /// The same with spaces added to Chinese and Japanese, where a line may break.
    static std::string GetText(const LocalizationID& id);

    /// The language for a device's locale name, such as "de", "pt-BR" or "fr_FR.UTF-8".
    static LanguageType GetDefaultLanguage(std::string_view deviceLanguage);
    /// The current language's code for the support desk.
    static std::string GetSupportLanguage();

    /// The first row with that id, or null.
    const LocalizationString* GetString(std::string_view id) const;
    /// Replaces every row that has the id of `row`.
    void SetString(const LocalizationString& row);
};
// Its rows come from the worksheets, not from its file.
BOOST_DESCRIBE_STRUCT(LocalizationData, (), ())

}  // namespace vx
