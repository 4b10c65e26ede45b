/*
 * Pins down the text and Base64 helpers on input where plain byte handling goes wrong: characters
 * outside ASCII, malformed UTF-8, decimal ties and almost valid numbers. Strings hold UTF-8,
 * though truncation counts UTF-16 units. The parsers and decoders give an empty result for bad
 * input instead of using the part that could be read.
 */
#include "base/Bytes.h"
#include "base/Text.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using testing::ElementsAre;

TEST(Text, CountsAndCutsByUtf16Units) {
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8, and 1 + 1 + 1 + 2 = 5 units in
    // UTF-16.
    const std::string name = "aЖ車🏁";
    EXPECT_EQ(text::CodePointCount(name), 4u);
    EXPECT_EQ(text::ToUtf16(name), u"aЖ車🏁");
    // A limit of 4 falls inside the flag's surrogate pair, so the whole flag is dropped.
    EXPECT_EQ(text::TruncateUtf16(name, 4), "aЖ車");
    EXPECT_EQ(text::TruncateUtf16(name, 5), name);
}

TEST(Text, ReplacesEachMalformedSequenceOnce) {
    // A sequence that starts well but is cut off gives one replacement. Bytes that can begin no
    // valid sequence, such as overlong forms, encoded surrogates or values above U+10FFFF, are
    // replaced one by one.
    for (auto [broken, repaired] : {std::pair{"a\xFFz", "a\uFFFDz"},
                                    {"\xE8\xBBz", "\uFFFDz"},
                                    {"\xF0\x9F\x8F", "\uFFFD"},
                                    {"\xC0\xAF", "\uFFFD\uFFFD"},
                                    {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
                                    {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}}) {
        EXPECT_EQ(text::RepairUtf8(broken), repaired);
        EXPECT_FALSE(text::IsValidUtf8(broken));
    }
}

TEST(Text, TrimsSplitsAndFills) {
    EXPECT_EQ(text::Trim("\u3000 à b\u00A0\n"), "à b");
    EXPECT_EQ(text::Trim("voilà"), "voilà") << "its last byte is also the last of a no-break space";
    EXPECT_EQ(text::Trim(" \t"), "");
    EXPECT_THAT(text::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(text::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(text::ToUpper("мин phút"), "МИН PHÚT");
    // The value put in for {0} looks like a placeholder but is not filled in turn. A number
    // without a value, a name and a lone brace stay as they are.
    EXPECT_EQ(text::Fill("{1} of {0} {2} {x} {", {"{1}", "3"}), "3 of {1} {2} {x} {");
}

TEST(Text, ParsesWholeTextsOnly) {
    EXPECT_EQ(text::Parse<int>(" +42 "), 42);
    EXPECT_EQ(text::Parse<float>("-1.5E+02"), -150.0f);
    // The last number is one more than an int can hold.
    for (const char* bad : {"", "+", "+-1", "1x", "1.0", "2147483648"}) EXPECT_FALSE(text::Parse<int>(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(text::Parse<float>(bad)) << bad;
}

TEST(Text, RoundsHalvesAwayFromZero) {
    // 1.15f is stored slightly below 1.15, and 0.005f slightly below 0.005, yet both round up: the
    // tie is judged by the short decimal form, not the exact binary value. A result of zero loses
    // its minus sign.
    for (auto [value, decimals, expected] : {std::tuple{0.25f, 1, "0.3"},
                                             {2.5f, 0, "3"},
                                             {-0.125f, 2, "-0.13"},
                                             {1.15f, 1, "1.2"},
                                             {999.96f, 1, "1000.0"},
                                             {0.005f, 2, "0.01"},
                                             {0.0004f, 2, "0.00"},
                                             {-0.01f, 1, "0.0"},
                                             {0.0f, 0, "0"},
                                             {1e10f, 1, "10000000000.0"}})
        EXPECT_EQ(text::Fixed(value, decimals), expected) << value;
    // General keeps seven significant digits, so 12345678 is rounded and needs an exponent.
    for (auto [value, expected] : {std::pair{0.1f, "0.1"}, {999.0f, "999"}, {12345678.0f, "1.234568E+07"}})
        EXPECT_EQ(text::General(value), expected);
}

TEST(Text, EncodesFormValues) {
    const std::string plain = "data={\"a b\":\"é+~*(-_.!)\"}";
    // A space becomes a plus sign, so a real plus must be escaped; é is escaped as its two UTF-8
    // bytes.
    const std::string encoded = "data%3D%7B%22a+b%22%3A%22%C3%A9%2B%7E*(-_.!)%22%7D";
    EXPECT_EQ(text::UrlEncode(plain), encoded);
    EXPECT_EQ(text::UrlDecode(encoded), plain);
    for (const char* bad : {"%", "%4", "%4g", "%-1"}) EXPECT_FALSE(text::UrlDecode(bad)) << bad;
}

TEST(Base64, FollowsTheStandardAndRefusesTheRest) {
    for (auto [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
    }
    // These have missing, excess or misplaced padding, data after the padding, or characters
    // outside the standard alphabet.
    for (const char* bad : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z*9v", "Zm9v----"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

}  // namespace
}  // namespace vx
