/*
 * Covers the JSON form and lookup rules of SerializableDictionary and the conversions between enum
 * values and text. One small enum serves both: its numbers appear as JSON keys, and only one of
 * its values has a description.
 */
#include "core/plain/EnumUtils.h"
#include "core/plain/SerializableDictionary.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

VX_ENUM(Gear, Reverse = -1, First = 1, Second);

std::string_view DescriptionOf(Gear gear) {
    // An empty description means none, so First is written by its name.
    return gear == Gear::Reverse ? "R" : "";
}

TEST(SerializableDictionary, WritesItsEntriesInTheOrderOfFirstAddition) {
    SerializableDictionary<Gear, std::vector<bool>> dictionary;
    EXPECT_EQ(ToJson(dictionary), R"({"k":[],"v":[]})");
    dictionary.Add(Gear::Second, {});
    dictionary.Add(Gear::First, {});
    dictionary[Gear::Reverse].push_back(false);
    // Setting a key that exists keeps its place, so 2 stays in front.
    dictionary.Set(Gear::Second, {true});
    EXPECT_EQ(ToJson(dictionary), R"({"k":[2,1,-1],"v":[[true],[],[false]]})");

    EXPECT_THROW(dictionary.Add(Gear::First, {}), std::invalid_argument);
    EXPECT_TRUE(dictionary.Remove(Gear::Second));
    EXPECT_EQ(dictionary.Find(Gear::Second), nullptr);
    // Lookup by key must still find the right value after an earlier entry was removed.
    EXPECT_EQ(dictionary.At(Gear::Reverse), std::vector{false});
}

TEST(SerializableDictionary, ReadsUnevenAndRepeatedKeys) {
    using Dictionary = SerializableDictionary<std::string, int>;
    // Pairs are read up to the end of the shorter list: "c" has no value and is dropped, and
    // without "v" nothing is read. For a repeated key the last value wins, so "x" is 3.
    for (const auto& [json, expected] : {std::pair{R"({"k":["a","b","c"],"v":[1,2]})", Dictionary{{"a", 1}, {"b", 2}}},
                                         {R"({"k":["x","y","x"],"v":[1,2,3]})", {{"x", 3}, {"y", 2}}},
                                         {R"({"k":["x"]})", {}}})
        EXPECT_EQ(FromJson<Dictionary>(json), expected) << json;
    EXPECT_THROW(FromJson<Dictionary>(R"({"k":[null],"v":[1]})"), JsonError);
}

TEST(EnumUtils, FindsValuesByNameOrDescription) {
    EXPECT_EQ(EnumUtils::GetEnum<Gear>("R"), Gear::Reverse);
    EXPECT_EQ(EnumUtils::GetString(Gear::Reverse) + EnumUtils::GetString(Gear::First), "RFirst");
    EXPECT_THAT([] { EnumUtils::GetEnum<Gear>("first"); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq(R"(EnumUtils.GetEnum() - "first" has no matching value in enum Gear)")));
    EXPECT_EQ(EnumUtils::TryGetEnum<Gear>("first", TextComparison::IgnoreCase), Gear::First);
    // The exact lookup of this text failed above, but the match found without regard to case is
    // remembered. The order of these checks therefore matters.
    EXPECT_EQ(EnumUtils::TryGetEnum<Gear>("first"), Gear::First) << "remembered";

    // Parse does not profit from the remembered match.
    EXPECT_THROW(EnumUtils::Parse<Gear>("first"), std::invalid_argument);
    EXPECT_EQ(EnumUtils::SafeParse("second", Gear::First, true), Gear::Second);
    EXPECT_EQ(EnumUtils::SafeParse("", Gear::First), Gear::First);
}

}  // namespace
}  // namespace vx
