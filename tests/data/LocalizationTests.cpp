/*
 * Checks how texts are looked up, switched, matched to a locale, exported and searched, and then
 * whether translated tables are complete. The fixture tests load a small table with awkward cells
 * and switch language through static functions, so the current language is shared state and a test
 * that reads a text chooses its language first. The table tests share one helper that compares
 * placeholders cell by cell. It runs on planted faults to show that it finds them, and on the
 * unedited tables to show that they have none.
 */
#include <algorithm>
#include <regex>

#include "base/Text.h"
#include "data/texts/LanguageData.h"
#include "data/texts/LocalizationData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/data/TestData.h"

namespace vx {

namespace {

using enum LanguageType;

/// The "{0}", "{1}"… of a text, sorted, as in "{0} {2}".
std::string Placeholders(const std::string& text) {
    // Compiled once, since the helper runs for each cell. Only digits between braces match, so
    // "{0}" is found and "{0:N}" is not.
    static const std::regex placeholder(R"(\{\d+\})");
    std::vector<std::string> found(std::sregex_token_iterator(text.begin(), text.end(), placeholder),
                                   std::sregex_token_iterator());
    // Translations may reorder placeholders, so "{1} {0}" and "{0} {1}" must compare equal.
    // Repeats stay in the list, so "{0} di {0}" gives "{0} {0}" and still differs from "{0} {1}".
    std::ranges::sort(found);
    return text::Join(found, " ");
}

/// Every cell of an offered language that is empty, or whose placeholders are not the English ones.
std::vector<std::string> TranslationFaults() {
    std::vector<std::string> faults;
    for (const LocalizationString& row : LocalizationData::GetData()->Texts) {
        const std::string english = Placeholders(row.Texts.EnglishText);
        for (const LanguageData* language : LanguageData::GetDatas()) {
            if (!language->IsEnabled || language->Type == EN) continue;
            // The raw cell, without the fallback to English that GetText applies and that would
            // hide an empty translation.
            const std::string& text = row.GetRealText(language->Type);
            if (text.empty())
                faults.push_back(fmt::format("{}: {} is empty", row.Id.id, language->Type));
            else if (Placeholders(text) != english)
                faults.push_back(fmt::format("{}: {} has \"{}\", English \"{}\"", row.Id.id, language->Type,
                                             Placeholders(text), english));
        }
    }
    return faults;
}

class Localization : public testing::Test {
protected:
    Localization() {
        // The table starts with a byte order mark and mixes both line endings, a blank line and a
        // last row without a line end, all of which the reader must accept. The second edit
        // removes the enabled flag from one language, which is why "es_ES" is answered with
        // English below.
        test::LoadDataBase({{"texts/Fixture.csv", "",
                             "\xEF\xBB\xBFID,Change,EN,DE,HU,JPN,CH\r\n"
                             "Hello,,\"Hello, \"\"you\"\"\\nthere\",Hallo,Szia,私は、猫。,猫，の。\r\n"
                             "Twice,,Same,Erst\n\nTwice,,Same,Dann"},
                            {"balance/languages.json", "ES.png\", \"IsEnabled\": true", "ES.png\""}});
    }
};

// French has no column here, and Hungarian has the text "Szia" but is not offered, so both read
// English. Doubled quotes become one, and the two characters \n in the cell become a real line
// break.
TEST_F(Localization, FallsBackToEnglishAndKeepsTheFirstRowOfAnId) {
    const std::string english = "Hello, \"you\"\nthere";
    for (const auto& [language, text] : {std::pair{EN, english}, {FR, english}, {HU, english}, {DE, "Hallo"}}) {
        LocalizationData::ChangeLocalization(language);
        EXPECT_EQ(LocalizationData::GetText("Hello"), text) << language;
    }
    // German is still chosen from the last turn of the loop, so the first row gives "Erst" and the
    // repeated id does not replace it with "Dann".
    EXPECT_EQ(LocalizationData::GetText("Twice"), "Erst");
    EXPECT_EQ(LocalizationData::GetText("Unknown"), "");
}

// Of the four calls only the second and the last change the language, as English is already
// current after loading. The listener reads a text while it is being called, so the new texts must
// be in place before the announcement.
TEST_F(Localization, AnnouncesOnlyARealChange) {
    std::vector<std::string> heard;
    LocalizationData::OnLocalizationChanged.Add([&] { heard.push_back(LocalizationData::GetText("Twice")); });
    for (const LanguageType language : {EN, DE, DE, EN}) LocalizationData::ChangeLocalization(language);
    EXPECT_THAT(heard, testing::ElementsAre("Erst", "Same"));
}

TEST_F(Localization, SpacesChineseAndJapaneseOnlyThroughTheIdObject) {
    for (const auto& [language, plain, spaced] :
         {std::tuple{JPN, "私は、猫。", "私は 、 猫。 "}, {CH, "猫，の。", "猫， の。 "}}) {
        LocalizationData::ChangeLocalization(language);
        EXPECT_EQ(LocalizationData::GetText("Hello"), plain);
        EXPECT_EQ(LocalizationData::GetText(LocalizationID{"Hello"}), spaced);
    }
}

// The looked-up texts are held apart from the rows. One replacement is short and one is long, so a
// text that merely pointed into the row would show up either way.
TEST_F(Localization, KeepsItsTextsUntilTheLanguageIsChosenAgainAfterARowIsReplaced) {
    LocalizationData::ChangeLocalization(DE);
    // The table in use, which is what SetString is for.
    auto& table = const_cast<LocalizationData&>(*LocalizationData::GetData());
    for (const std::string& german : {std::string("H"), std::string(200, 'a')}) {
        LocalizationString row = *table.GetString("Hello");
        row.Texts.GermanText = german;
        table.SetString(row);
        EXPECT_EQ(LocalizationData::GetText("Hello"), "Hallo") << "after replacing it with " << german;
    }
    // Choosing German again directly would be ignored as no change, so the test goes through
    // English.
    LocalizationData::ChangeLocalization(EN);
    LocalizationData::ChangeLocalization(DE);
    EXPECT_EQ(LocalizationData::GetText("Hello"), std::string(200, 'a'));
}

// A region does not matter for French or Portuguese, but Chinese is matched only by the bare "zh".
// Unknown, empty and disabled locales end at English.
TEST_F(Localization, OffersOnlyEnabledLanguages) {
    for (const auto& [locale, language] : {std::pair{"de", DE},
                                           {"fr_CA.UTF-8", FR},
                                           {"pt-BR", POR},
                                           {"zh", CH},
                                           {"zh_CN", EN},
                                           {"zh-Hant", EN},
                                           {"hu_HU", EN},
                                           {"es_ES", EN},
                                           {"C", EN},
                                           {"", EN}})
        EXPECT_EQ(LocalizationData::GetDefaultLanguage(locale), language) << locale;
    // Stepping wraps from the last language to the first, and a type that is no language has no
    // next one.
    EXPECT_EQ(LanguageData::GetNextLanguage(DE)->Type, POR);
    EXPECT_EQ(LanguageData::GetNextLanguage(VIE)->Type, EN);
    EXPECT_EQ(LanguageData::GetNextLanguage(None), nullptr);
}

TEST_F(Localization, ExportsARowWithItsCommasQuoted) {
    const LocalizationString& row = *LocalizationData::GetData()->GetString("Hello");
    // The Change column is left out, and the line break is written as \n again. The full-width
    // comma is no separator, so the Chinese cell needs no quotes.
    EXPECT_EQ(row.ToCSV(), "Hello,\"Hello, \"\"you\"\"\\nthere\",,,Hallo,,,,私は、猫。,,猫，の。,Szia,,\n");
    EXPECT_EQ(LocalizationString::Clone(row).Texts.HungarianText, "");
    // With false, parts of the id and of a text match in either case. With true, "Hell" no longer
    // finds "Hello", and an empty text filter still lets the row through.
    EXPECT_TRUE(row.Search("ELL", "YOU", false));
    EXPECT_TRUE(row.Search("Hello", "", true));
    EXPECT_FALSE(row.Search("Hell", "", true));
}

TEST(TextTable, NamesACellThatIsEmptyOrLosesAPlaceholder) {
    test::LoadDataBase(
        {{"texts/Fixture.csv", "",
          "ID,Change,EN,FR,IT,DE,ESP,POR,RU,JPN,KOR,CH,VIE\n"
          "Fixture_reordered,,{0} in {1},{0} en {1},{0} a {1},{0} in {1},{0} en {1},{0} em {1},{0}: {1},"
          "{1}で{0},{1}에서 {0},{1}的{0},{0} ở {1}\n"
          "Fixture_short,,Go,Allez,Vai,Los,Ya,Vai,Марш,行け,가자,走\n"
          "Fixture_lost,,{0} of {1},{0} sur {1},{0} di {0},{0} von {1},{0} de {1},{0} de {1},{0} из {1},{0},"
          "{1} 중 {0},{1}中{0},{0}/{1}/{2}\n"}});
    // The short row ends before its last column, which counts as an empty cell. The superset match
    // tolerates faults of other rows.
    const std::vector<std::string> faults = TranslationFaults();
    EXPECT_THAT(faults, testing::IsSupersetOf({"Fixture_short: VIE is empty",
                                               "Fixture_lost: IT has \"{0} {0}\", English \"{0} {1}\"",
                                               "Fixture_lost: JPN has \"{0}\", English \"{0} {1}\"",
                                               "Fixture_lost: VIE has \"{0} {1} {2}\", English \"{0} {1}\""}));
    EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("Fixture_reordered"))));
    EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr(": HU ")))) << "which is not offered";
}

TEST(TextTable, HasEveryTextInEveryOfferedLanguageWithItsPlaceholders) {
    test::LoadDataBase();
    EXPECT_THAT(TranslationFaults(), testing::IsEmpty());
}

}  // namespace

}  // namespace vx
