/*
 * Pins the exact texts that the number, price, duration and date helpers produce, mostly as tables
 * of input and expected text. Helpers with similar names differ in rounding, separators, trailing
 * spaces and argument order, so each table shows the rules of its own functions only. The unit
 * texts of TimeUtils are shared state, which one test replaces after its checks of the default
 * ones.
 */
#include <climits>

#include "core/plain/ConversionUtils.h"
#include "core/plain/StringUtils.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using testing::ElementsAre;

void ExpectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FormatUtil, GroupsAndShortensNumbers) {
    // Numbers below 1,000 keep two decimals unless they are whole; larger ones lose their
    // fraction. The short form rounds to one decimal, 12.25 to 12.3, and drops it for whole
    // results such as 15K. The unit is chosen before rounding, so 999999 gives 1000.0K and not 1M.
    // Negative numbers are neither grouped nor shortened.
    for (auto [number, full, shortened] : {std::tuple{999.0f, "999", "999"},
                                           {12.5f, "12.50", "12.50"},
                                           {1234.56f, "1,234", "1,234"},
                                           {12345, "12,345", "12.3K"},
                                           {12250, "12,250", "12.3K"},
                                           {15000, "15,000", "15K"},
                                           {999999, "999,999", "1000.0K"},
                                           {1000000, "1,000,000", "1M"},
                                           {1234567, "1,234,567", "1.2M"},
                                           {-5000, "-5000", "-5000"}}) {
        EXPECT_EQ(FormatUtil::FormatNumber(number, false), full);
        EXPECT_EQ(FormatUtil::FormatNumber(number, true), shortened);
    }
    // The number passes through a float, which cannot hold 2^24 + 1, so the last digit changes.
    EXPECT_EQ(FormatUtil::FormatNumber(16'777'217, false), "16,777,216");
    // Metres become kilometres with a comma and two decimals, cut and not rounded: 12.345 gives
    // 12,34 and 1.005 gives 1,00.
    for (auto [metres, text] : {std::pair{12345, "12,34"}, {12050, "12,05"}, {999, "0,99"}, {1005, "1,00"}})
        EXPECT_EQ(FormatUtil::FormatDistance(metres), text);
}

TEST(StringUtils, WritesCashNumeralsAndOrdinals) {
    using namespace StringUtils;
    // The int overload writes K and M, the int64_t one k and m. Thousands are cut to whole
    // numbers, so 999999 gives 999K. The long form puts no comma between billions and millions.
    // INT_MIN is included because its positive counterpart does not fit in an int.
    ExpectTexts({{FormatCash(12345, true), "12K"},
                 {FormatCash(999999, true), "999K"},
                 {FormatCash(-2500000, true), "-2.5M"},
                 {FormatCash(INT_MIN, false), "-2147,483,648"},
                 {FormatCash(int64_t{12345}, true), "12k"},
                 {FormatCash(int64_t{1500000}, true), "1.5m"},
                 {FormatCash(int64_t{5000000123}, false), "5000,000,123"}});
    // Numerals exist for 1 to 3999 only; 0 and 4000 give an empty text.
    for (auto [number, text] : {std::pair{14, "XIV"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {0, ""}, {4000, ""}})
        EXPECT_EQ(FormatRomanNumber(number), text);
    // Numbers ending in 11 to 13 take "th", hence 13th and 111th, and negative ones take it too.
    for (auto [number, text] :
         {std::pair{1, "1st"}, {22, "22nd"}, {3, "3rd"}, {13, "13th"}, {111, "111th"}, {-1, "-1th"}})
        EXPECT_EQ(FormatOrdinal(number), text);
}

TEST(StringUtils, AddsAndRemovesColourTags) {
    using namespace StringUtils;
    const std::string tagged = Colorize(12.5f, eColorCode::vip) + ColorizeValueGoodNotGood(1000, false);
    EXPECT_EQ(tagged, "<color=#DEEF33>12.5</color><color=#e99>1,000</color>");
    // Tags and square brackets go, and so does a # followed by three hex digits: #abcd loses #abc
    // and leaves d, while #1 is too short and stays.
    EXPECT_EQ(RemoveColorString(tagged + " [#1] #abcd"), "12.51,000 #1 d");
    // Channels are clamped to 0 to 1 first: 2 gives FF and -1 gives 00. Half is 127.5, rounded up
    // to 80 in hex.
    EXPECT_EQ(ConversionUtils::ColorToHexString({2, 0.5f, -1}), "FF8000");
}

TEST(StringUtils, ParsesOrLogsAndMakesRandomTexts) {
    const test::LogCapture log;
    EXPECT_EQ(StringUtils::Float_TryParse(" 1,234.5"), 1234.5f);
    EXPECT_EQ(StringUtils::Int_TryParse("12x"), 0);
    // The whole log is compared, so this also shows that the float with its space and comma was
    // read without complaint.
    EXPECT_EQ(log.Text(), "ERROR Parsing data - 12x\n");
    // 36 is the full length of a GUID with its hyphens, and thus the longest text that can be
    // asked for.
    EXPECT_THAT(StringUtils::CreateRandomString(36), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){4}[0-9a-f]{8}"));
    for (const int length : {-1, 37}) EXPECT_THROW(StringUtils::CreateRandomString(length), std::out_of_range);
}

TEST(ConversionUtils, ReadsStorePricesOfAnyStyle) {
    // The full price is the price divided by what remains after the drop, brought to an ending in
    // 9: 0.79 / 0.8 = 0.9875 gives 0.99, and 100 / 0.5 = 200 gives 209. The currency sign keeps
    // its side. A text without a number reads as -1 and has no full price, nor has a drop of 100,
    // which would divide by zero.
    for (auto [drop, price, number, full] : {std::tuple{20, "$0.79", 0.79f, "$0.99"},
                                             {50, "100 Ft", 100, "209 Ft"},
                                             {50, "R$ 1.234,50", 1234.5f, "R$ 2469.99"},
                                             {50, "1\u00A0234,50 €", 1234.5f, "2469.99 €"},
                                             {50, "1.234,50 €", 1234.5f, "2469.99 €"},
                                             {20, "free", -1, ""},
                                             {100, "$5", 5, ""}}) {
        EXPECT_EQ(ConversionUtils::GetPrice(price), number) << price;
        EXPECT_EQ(ConversionUtils::GetFormattedPrice(drop, price), full) << price;
    }
}

TEST(ConversionUtils, WritesDurations) {
    using namespace ConversionUtils;
    const DateTime now = test::TestDate;
    // The unit is chosen before seconds are rounded, so 59.6 gives 60s and not a minute.
    // GetFormattedTime3 writes days only above 24 hours, so 86400 stays 24:00:00, and its first
    // flag turns days off: 172800 gives 48:00:00. GetFormattedDuration keeps one unit; 2.5 hours
    // give 2h and 1.5 days give 2d. The remaining-time functions take the end first and the
    // present second, and the texts that end in a space do so on purpose of the comparison, which
    // is exact.
    ExpectTexts({{GetFormattedTime2(3725, true, true), "1h 02m 05s"},
                 {GetFormattedTime2(59.6f, true, true), "60s"},
                 {GetFormattedTime2(-90, true, true), ""},
                 {GetFormattedTime3(90061, true, true), "1  day 01:01:01"},
                 {GetFormattedTime3(172800, true, false), "2  days 00:00:00"},
                 {GetFormattedTime3(172800, false, false), "48:00:00"},
                 {GetFormattedTime3(86400, true, true), "24:00:00"},
                 {GetFormattedTime3(61, true, false), "01:01"},
                 {GetFormattedTime3(-1, true, true), "00:00"},
                 {GetFormattedTime4(3900), "1 h 05m"},
                 {GetFormattedTime4(300), "5m"},
                 {GetFormattedTime4(30), "30s"},
                 {GetFormattedTime5(48h, false), "2d"},
                 {GetFormattedTime5(48h, true), "2d 00h"},
                 {GetFormattedTime5(61min, true), "01h 01m"},
                 {GetFormattedTime5(330s, true), "05m 30s"},
                 {GetFormattedDuration(150min), "2h"},
                 {GetFormattedDuration(36h), "2d"},
                 {GetFormattedDuration(0s), "-"},
                 {GetFormattedTimeMillisec(65.25f), "1:05.250"},
                 {GetFormattedTimeMillisec(600), "10:00.000"},
                 {GetFormattedRemainingTime(now + 90s, now), "00:01:30"},
                 {GetFormattedRemainingTime2(now + 25h + 1min, now), "1d 1h 01m "},
                 {GetFormattedRemainingTime3(now + 25h + 1min, now), "1d 1h "},
                 {GetFormattedRemainingTime3(now + 1h, now), "1h "},
                 {GetFormattedRemainingTime3(now + 59min + 30s, now), "59m "},
                 {GetFormattedRemainingTime3(now + 42s, now), "42s"},
                 {GetFormattedRemainingTime3(now - 1s, now), ""},
                 {FormatFloat(12.5f), "12,50"},
                 {FormatFloat(3), "3"},
                 {FormatFloat(-0.5f), "-0,50"}});
}

TEST(ConversionUtils, MakesLaddersUpToAValue) {
    using namespace ConversionUtils;
    EXPECT_THAT(CreateIntList(0), ElementsAre());
    // Steps of 5 from 0 to 100 make 21 entries.
    EXPECT_THAT(CreateIntList(100), testing::AllOf(testing::SizeIs(21), testing::IsSupersetOf({0, 5, 95, 100})));
    // Steps of 2 run up to the value, and the value is then appended in any case. That doubles 16
    // and 0, and leaves -3 alone in its list because no step fits below it.
    EXPECT_THAT(CreateIntListForResults(16), ElementsAre(0, 2, 4, 6, 8, 10, 12, 14, 16, 16));
    EXPECT_THAT(CreateIntListForResults(0), ElementsAre(0, 0));
    EXPECT_THAT(CreateIntListForResults(-3), ElementsAre(-3));
}

TEST(TimeUtils, WritesClockTextsInTheCurrentLanguage) {
    using namespace TimeUtils;
    const DateTime now = test::TestDate;
    // Minutes may pass 60 in GetFormattedTime, 3725 s being 62:05, while FormatTime gives nothing
    // from an hour on. The remaining time here takes the present first and the end second, the
    // reverse of ConversionUtils, and cuts 90.9 s to 01:30.
    ExpectTexts({{GetFormattedTime(-3), "00:00"},
                 {GetFormattedTime(3725), "62:05"},
                 {GetFormattedTimeMillisec(65.25f), "01:05.250"},
                 {GetFormattedTime2(125), "02M 05S "},
                 {FormatTime(3599), "59:59"},
                 {FormatTime(3600), ""},
                 {FormatTimeSpan(26h + 3min), "1d 2h"},
                 {FormatTimeSpan(59s), "59s"},
                 {FormatTimeSpan(-5s), ""},
                 {GetFormattedRemainingTime(now, now + 90'900ms), "01:30"},
                 {GetAnalyticsString(now), "12162026"}});

    // The new unit texts replace the English ones for ConversionUtils as well, as the last case
    // shows, so this call has to stay behind the checks above.
    SetTimeShortStrings("д", "ч", "м", "с", "день", "дня");
    ExpectTexts({{GetFormattedRemainingTimeInText(now, now + 125s), "02М 05С "},
                 {GetFormattedRemainingTimeInText(now, now - 5s), "00М 00С "},
                 {ConversionUtils::GetFormattedTime3(172800, true, true), "2  дня 00:00:00"}});
}

TEST(TimeUtils, FindsTheBoundsOfDaysWeeksAndMonths) {
    using namespace TimeUtils;
    const DateTime friday(2026, 12, 18, 15, 30);
    EXPECT_EQ(GetWeekStart(friday), DateTime(2026, 12, 14));
    // Weeks begin on Monday, so late Sunday evening still belongs to the Monday six days before.
    EXPECT_EQ(GetWeekStart(DateTime(2026, 12, 20, 23, 59)), DateTime(2026, 12, 14));
    EXPECT_EQ(GetWeekStart(DateTime(2026, 12, 21)), DateTime(2026, 12, 21));
    // The end of a month is the first moment of the next one, here across the turn of the year.
    EXPECT_EQ(GetMonthEnd(friday), DateTime(2027, 1, 1));
    // The day of the month and the time are equal here, so the whole date has to be compared.
    EXPECT_TRUE(IsNewDay(friday, friday.AddMonths(-1)));
    EXPECT_FALSE(IsNewDay(GetMidnight(friday), friday));
    // A week belongs to the year that holds its Thursday, as in ISO 8601. Early January can thus
    // fall in week 53 and late December in week 1.
    EXPECT_EQ(GetWeekOfYear(DateTime(2027, 1, 3)), 53);
    EXPECT_EQ(GetWeekOfYear(DateTime(2024, 12, 30)), 1);
}

TEST(TimeUtils, ASeedThatIsNoDateGivesTheMinimum) {
    EXPECT_EQ(TimeUtils::GetSeedDateTime(std::to_string(test::TestDate.Ticks())), test::TestDate);
    // The fourth seed is one tick past the largest DateTime, and the fifth does not even fit in 64
    // bits.
    for (const char* seed : {"", "abc", "-1", "3155378976000000000", "99999999999999999999"})
        EXPECT_EQ(TimeUtils::GetSeedDateTime(seed), DateTime::MinValue()) << seed;
    // Only the low 32 bits of the ticks become the seed: the 5 in the upper half is dropped and
    // FFFFFFFF reads as -1.
    EXPECT_EQ(TimeUtils::GetRandom(DateTime((5LL << 32) + 0xFFFFFFFF)).Next(0, 100), 24) << "the seed is -1";
}

}  // namespace
}  // namespace vx
