#include "data/texts/LanguageData.h"
#include "data/texts/LocalizationData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/data/TestData.h"

namespace vx {

namespace {

using enum LanguageType;

class Localization : public testing::Test {
protected:
    Localization() {
        test::LoadDataBase({{"texts/Fixture.csv", "",
                             "\xEF\xBB\xBFID,Change,EN,DE,HU,JPN,CH\r\n"
                             "Hello,,\"Hello, \"\"you\"\"\\nthere\",Hallo,Szia,私は、猫。,猫，の。\r\n"
                             "Twice,,Same,Erst\n\nTwice,,Same,Dann"},
                            {"balance/languages.json", "ES.png\", \"IsEnabled\": true", "ES.png\""}});
    }
};

TEST_F(Localization, FallsBackToEnglishAndKeepsTheFirstRowOfAnId) {
    const std::string english = "Hello, \"you\"\nthere";
    for (const auto& [language, text] : {std::pair{EN, english}, {FR, english}, {HU, english}, {DE, "Hallo"}}) {
        LocalizationData::ChangeLocalization(language);
        EXPECT_EQ(LocalizationData::GetText("Hello"), text) << language;
    }
    EXPECT_EQ(LocalizationData::GetText("Twice"), "Erst");
    EXPECT_EQ(LocalizationData::GetText("Unknown"), "");
}

TEST_F(Localization, AnnouncesOnlyARealChange) {
    std::vector<std::string> heard;
    LocalizationData::OnLocalizationChanged.Add([&] { heard.push_back(LocalizationData::GetText("Twice")); });
    for (const LanguageType language : {EN, DE, DE, EN}) LocalizationData::ChangeLocalization(language);
    EXPECT_THAT(heard, testing::ElementsAre("Erst", "Same"));
}

TEST_F(Localization, SpacesChineseAndJapaneseForRecordsOnly) {
    for (const auto& [language, plain, spaced] :
         {std::tuple{JPN, "私は、猫。", "私は 、 猫。 "}, {CH, "猫，の。", "猫， の。 "}}) {
        LocalizationData::ChangeLocalization(language);
        EXPECT_EQ(LocalizationData::GetText("Hello"), plain);
        EXPECT_EQ(LocalizationData::GetText(LocalizationID{"Hello"}), spaced);
    }
}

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
    EXPECT_EQ(LanguageData::GetNextLanguage(DE)->Type, POR);
    EXPECT_EQ(LanguageData::GetNextLanguage(VIE)->Type, EN);
    EXPECT_EQ(LanguageData::GetNextLanguage(None), nullptr);
}

TEST_F(Localization, ExportsARowWithItsCommasQuoted) {
    const LocalizationString& row = *LocalizationData::GetData()->GetString("Hello");
    EXPECT_EQ(row.ToCSV(), "Hello,\"Hello, \"\"you\"\"\\nthere\",,,Hallo,,,,私は、猫。,,猫，の。,Szia,,\n");
    EXPECT_EQ(LocalizationString::Clone(row).Texts.HungarianText, "");
    EXPECT_TRUE(row.Search("ELL", "YOU", false));
    EXPECT_TRUE(row.Search("Hello", "", true));
    EXPECT_FALSE(row.Search("Hell", "", true));
}

}  // namespace

}  // namespace vx
