/*
 * Checks the conversion between JSON text and described structs, and the names of enum values. Car
 * and Wheel supply nested records, a list, an optional and a 64-bit number; their Boost.Describe
 * lists decide the field names and the order of writing.
 */
#include "base/Json.h"
#include "tests/support/TestSupport.h"

namespace vx {

// Numbering runs on from -1, so Neutral is 0 and First is 1, while 2 to 5 have no name.
VX_ENUM(TestGear, Reverse = -1, Neutral, First, Top = 6, );

namespace {

struct Wheel {
    uint8_t Spokes = 5;
};
BOOST_DESCRIBE_STRUCT(Wheel, (), (Spokes))

struct Car {
    std::string Name;
    int64_t Ticks = 0;
    float Grip = 0.1f;
    TestGear Gear = TestGear::Neutral;
    std::vector<Wheel> Wheels;
    std::optional<Wheel> Spare;
};
BOOST_DESCRIBE_STRUCT(Car, (), (Name, Ticks, Grip, Gear, Wheels, Spare))

TEST(Json, RecordsKeepOrderDefaultsAndAll64Bits) {
    // Ticks lies above 2^53 and is odd, so a detour through a double would change it. Without
    // strict mode the unknown key is skipped.
    const Car car = FromJson<Car>(R"({"Wheels":[{},{"Spokes":7}],"Gear":"Top","Ticks":639332046000000001,
                                      "Name":"Đua \"x\"","Unknown":1})");
    // The enum is read by name but written as its number, and the empty Spare is left out.
    EXPECT_EQ(ToJson(car), R"({"Name":"Đua \"x\"","Ticks":639332046000000001,"Grip":0.1,"Gear":6,)"
                           R"("Wheels":[{"Spokes":5},{"Spokes":7}]})");
}

TEST(Json, ErrorsNameFileAndPlace) {
    // List positions count from 0, so the second wheel is Wheels[1]. The 100,000 brackets must
    // give an error before nesting exhausts the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Wheels":[{},{"Spokes":256}]})", "car.json: Wheels[1].Spokes: expected a number from 0 to 255"},
        {R"({"Gear":"Fifth"})", "car.json: Gear: \"Fifth\" is no TestGear"},
        {R"({"Spare":{"Spoke":1}})", "car.json: Spare.Spoke: there is no such field"},
        {"{\n\"Name\" 1}", "line 2"},
        {std::string(100'000, '['), "too deeply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { FromJson<Car>(text, "car.json", JsonMode::Strict); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
}

TEST(Enum, PrintsNamesAndUnnamedNumbers) {
    EXPECT_EQ(fmt::format("{} {} {}", TestGear::Reverse, TestGear::First, TestGear{4}), "Reverse First 4");
    EXPECT_EQ(EnumValues<TestGear>().size(), 4u);
}

}  // namespace
}  // namespace vx
