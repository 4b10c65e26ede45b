/*
 * Evaluates curves between, on and beyond their keys, with smooth, straight and stepped segments.
 */
#include <limits>

#include "base/Curve.h"
#include "base/Json.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    const auto square = FromJson<Curve>(R"({"Keys":[{"Time":1,"Value":1,"OutTangent":2},
                                                    {"Time":3,"Value":9,"InTangent":6}]})");
    for (auto [time, value] : {std::pair{0.0f, 1.0f}, {1.5f, 2.25f}, {2, 4}, {3, 9}, {50, 9}})
        EXPECT_FLOAT_EQ(square.Evaluate(time), value) << time;

    // A quarter of the way from 10 down to 2 gives 8.
    EXPECT_FLOAT_EQ(Curve::Polyline({{0, 0}, {2, 10}, {6, 2}}).Evaluate(3), 8);
    // An infinite tangent holds the value until the next key.
    EXPECT_EQ((Curve{{{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5}}}).Evaluate(0.9f), 1);
    EXPECT_EQ(Curve{}.Evaluate(1), 0);
}

}  // namespace
}  // namespace vx
