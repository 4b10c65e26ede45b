/*
 * Pins down the conventions of the maths layer: left-handed axes, the order of rotations,
 * rounding, smoothing, noise, kinds of matrix and colour text. Directions and angles are compared
 * through Near, which allows for float error, while the matrix test compares raw bits because it
 * is about exactness.
 */
#include "base/Math.h"

#include <cstring>
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
    if (glm::distance(actual, expected) < 2e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Math, EulerAnglesAreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Axis::Forward, -Axis::Up));
    // About Z, right turns to up; about X, up turns to forward; about Y, forward turns to right.
    // Another order would end elsewhere.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Axis::Right, Axis::Right));
    // Angles read back lie from 0 up to 360, so -10 gives 350. At a pitch of 90, yaw and roll turn
    // about the same axis and only their difference counts: 50 - 20 = 30, given as yaw with no
    // roll.
    for (const auto& [given, read] : {std::pair<Vec3, Vec3>{{10, 20, 30}, {10, 20, 30}},
                                      {{-10, -20, -30}, {350, 340, 330}},
                                      {{0, 360, 0}, {0, 0, 0}},
                                      {{90, 50, 20}, {90, 30, 0}}})
        EXPECT_TRUE(Near(EulerAngles(Euler(given)), read));
}

TEST(Math, DirectionsSurviveDegenerateInput) {
    // Looking straight up leaves no sideways axis to derive from the up direction, and looking
    // backwards is a half turn; both need their own care.
    for (Vec3 forward : {Vec3(1, 2, -3), Axis::Up, -Axis::Forward})
        EXPECT_TRUE(Near(LookRotation(forward) * Axis::Forward, Normalized(forward)));
    EXPECT_EQ(LookRotation({}), Quat());
    // Length is interpolated as well as direction: halfway from 1 to 3 is 2, and at 45 degrees
    // each part is 2 * 0.7071 = 1.4142.
    EXPECT_TRUE(Near(Slerp(Axis::Right, Axis::Up * 3.0f, 0.5f), Vec3(1.4142f, 1.4142f, 0)));
    // Opposite directions have no single plane to turn in, so only the length of the result is
    // fixed.
    EXPECT_NEAR(glm::length(Slerp(Axis::Up, -Axis::Up, 0.5f)), 1, 1e-4);
    EXPECT_EQ(Angle(Vec3(), Axis::Up), 0);
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    for (auto [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {1e20f, INT32_MAX}, {NAN, 0}})
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float value = 0, velocity = 500;
    // The starting velocity of 500 would carry the value far past its target of 1 in the first
    // frame if it were not held back.
    for (int frame = 0; frame < 120; ++frame) ASSERT_LE(value = SmoothDamp(value, 1, velocity, 0.2f, 1 / 60.0f), 1);
    EXPECT_NEAR(value, 1, 1e-3);
}

TEST(Math, NoiseIsContinuousAcrossCells) {
    float lowest = 1, highest = 0;
    // The walk crosses whole numbers on both sides of zero, where a mismatch between cells would
    // show as a jump.
    for (float x = -20; x < 20; x += 0.01f) {
        float value = PerlinNoise(x, 0.3f);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, 0.3f), 0.02) << x;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Constant noise would pass the continuity check, so some spread is required too.
    EXPECT_GT(highest - lowest, 0.4f);
}

/// A matrix's bits, which `==` does not tell apart for zeros of either sign.
std::array<uint32_t, 16> BitsOf(const Mat4& matrix) {
    std::array<uint32_t, 16> bits;
    std::memcpy(bits.data(), &matrix, sizeof(bits));
    return bits;
}

TEST(Math, TheIdentityLeavesAPlainFactorAsItIsToTheBit) {
    const Mat4 identity(1), plain = Trs({3, -2, 0.5f}, Euler(10, 200, -30), {1, 2, 0.5f});
    Mat4 negativeZero = plain, infinite = plain, nearlyIdentity = identity;
    negativeZero[0][1] = -0.0f;
    // Multiplying by the identity would compute infinity times zero and put NaN into the matrix.
    infinite[3][0] = INFINITY;
    // With == this still equals the identity, so the kind has to be decided by bits.
    nearlyIdentity[1][0] = -0.0f;
    for (const auto& [matrix, kind] : {std::pair{identity, MatrixKind::Identity},
                                       {plain, MatrixKind::Plain},
                                       {negativeZero, MatrixKind::Other},
                                       {infinite, MatrixKind::Other},
                                       {nearlyIdentity, MatrixKind::Other}})
        EXPECT_EQ(KindOf(matrix), kind);
    EXPECT_EQ(BitsOf(identity * plain), BitsOf(plain));
    EXPECT_EQ(BitsOf(plain * identity), BitsOf(plain));
    // Why a negative zero is not plain: the product turns it positive.
    EXPECT_NE(BitsOf(identity * negativeZero), BitsOf(negativeZero));
}

TEST(Math, ColoursReadAndWriteHex) {
    // A short form doubles each digit, so f80 becomes FF8800. A missing alpha is read as FF, and
    // the hash sign is optional.
    for (auto [text, written] : {std::pair{"#f80", "FF8800FF"}, {"12aB34", "12AB34FF"}, {"#12345678", "12345678"}})
        EXPECT_EQ(Color::FromHex(text).value().ToHex(true), written);
    // The last text has a valid length of six, but a number parser that accepts signs would read
    // each pair as -1.
    for (const char* text : {"", "#12345", "#12345g", "-1-1-1"}) EXPECT_FALSE(Color::FromHex(text)) << text;
}

}  // namespace
}  // namespace vx
