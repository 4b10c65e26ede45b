/*
 * Checks the maths helpers against fixed numbers: easing curves, angles, projections on lines,
 * integer shares and a Catmull-Rom spline. The tests share no state, and the random ones start a
 * generator from a fixed seed, so their results repeat. Vectors are compared through IsNear, which
 * allows 1e-4 of rounding.
 */
#include <numeric>

#include "core/plain/CatmullRom.h"
#include "core/plain/MathUtils.h"
#include "core/plain/SeededRandom.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using testing::ElementsAre;

bool IsNear(Vec3 a, Vec3 b) {
    return MathUtils::Approx(a, b, 1e-4f);
}

TEST(MathUtils, EasesThroughItsKnownValues) {
    using namespace MathUtils;
    // The first pair fixes the element type, so the braced rows after it become pairs of floats.
    // Hermite at 0.25 weighs 3 * 0.0625 - 2 * 0.015625 = 0.15625, hence 11.5625. Clerp takes the
    // short way round and does not wrap its result: 350 to 10 is +20, so halfway is 360, not 0.
    for (auto [actual, expected] : {std::pair{Hermite(10, 20, 0.25f), 11.5625f},
                                    {Sinerp(0, 2, 1 / 3.0f), 1},
                                    {Coserp(0, 2, 2 / 3.0f), 1},
                                    {Berp(0, 1, 0.5f), 1.05102f},
                                    {Berp2(0, 1, 7), 1},
                                    {MathUtils::SmoothStep(5, 0, 10), 0.5f},
                                    {MathUtils::SmoothStep(11, 0, 10), 1},
                                    {EaseBounce(1, 0, 1, 1), 1},
                                    {EaseBounce(1, 10, 4, 2), 13.0625f},
                                    {Clerp(350, 10, 0.5f), 360},
                                    {Clerp(10, 350, 0.25f), 5},
                                    {AngleDiff(0, 180), 180},
                                    {AngleDiff(0, -180), 180},
                                    {AngleDiff(10, 350), -20},
                                    {MathUtils::Angle(V2::Up, V2::Right), -90},
                                    {MathUtils::Angle(V2::Up, V2::Zero), 0}})
        EXPECT_NEAR(actual, expected, 1e-4f);
}

TEST(MathUtils, ProjectsOnLinesEvenOfNoLength) {
    const Vec3 start(1, 0, 0), end(3, 0, 0), point(9, 5, 0);
    // The point lies past the end, so the plain form gives x = 9 on the endless line while the
    // strict one stops at x = 3.
    EXPECT_TRUE(IsNear(MathUtils::NearestPoint(start, end, point), {9, 0, 0}));
    EXPECT_TRUE(IsNear(MathUtils::NearestPointStrict(start, end, point), end));
    // A line of no length has no direction to project on; the start must come back, not the NaN of
    // a division by zero.
    EXPECT_TRUE(IsNear(MathUtils::NearestPoint(start, start, point), start));
    EXPECT_TRUE(IsNear(MathUtils::NearestPointStrict(start, start, point), start));
}

TEST(MathUtils, DistributesEvenlyByTheRemainderOfTheTotal) {
    // A positive total hands its remainder to the first shares: 11 in 3 is 3 each with 2 left
    // over, so 4, 4, 3. Zero parts give the whole total as one share, negative parts give none.
    for (const auto& [total, parts, shares] : {std::tuple{10, 3, std::vector{4, 3, 3}},
                                               {11, 3, {4, 4, 3}},
                                               {9, 3, {3, 3, 3}},
                                               {-9, 3, {-3, -3, -3}},
                                               {-10, 3, {-4, -4, -4}},
                                               {-11, 3, {-4, -4, -4}},
                                               {2, 5, {1, 1, 0, 0, 0}},
                                               {-2, 5, {-1, -1, -1, -1, -1}},
                                               {7, 0, {7}},
                                               {7, -1, {}}})
        EXPECT_EQ(MathUtils::DistributeIntegerEven(total, parts), shares) << total << " in " << parts;
}

TEST(MathUtils, RandomDistributionsAddUpToTheTotal) {
    using namespace MathUtils;
    SeededRandom random(1);
    EXPECT_THAT(DistributeIntegerRandomShitty(random, 100, 3), ElementsAre(8, 24, 68));
    const auto shares = DistributeIntegerRandom(random, 1000, 4);
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 1000);
    EXPECT_LT(shares.front(), shares.back());
}

TEST(CatmullRom, PassesThroughItsControlPoints) {
    const std::vector<Vec3> corners{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    CatmullRom spline(corners, 10, false);
    // This reference is read again after Update, so the spline must refill the same vector and not
    // hand out a new one.
    const auto& points = spline.GetPoints();
    ASSERT_EQ(points.size(), 30u);
    EXPECT_TRUE(IsNear(points[0].normal, {-0.5f, 0, 0}));
    // Point 15 is step 5 of 10 in the second segment, so t = 0.5 and z = (0 + 9 * 10 + 9 * 10 - 0)
    // / 16 = 11.25.
    EXPECT_TRUE(IsNear(points[15].position, {5, 0, 11.25f}));
    EXPECT_TRUE(IsNear(MathUtils::ComputeSplinePoint(0.5f, 1, corners), {5, 0, 11.25f}));
    EXPECT_TRUE(IsNear(points[29].position, corners[3]));

    spline.Update(10, true);
    // Closing the loop adds a fourth segment from the last corner to the first: 4 * 10 points.
    ASSERT_EQ(points.size(), 40u);
    EXPECT_TRUE(IsNear(points[39].position, corners[0]));
    EXPECT_TRUE(IsNear(points[39].tangent, points[0].tangent));

    EXPECT_THROW(CatmullRom({{}, {}}, 10, false), std::invalid_argument);
    EXPECT_THROW(spline.Update(1, false), std::invalid_argument);
    // Segment 2 would need corners 1 to 4, and the last index is 3.
    EXPECT_THROW(MathUtils::ComputeSplinePoint(0, 2, corners), std::out_of_range);
}

}  // namespace
}  // namespace vx
