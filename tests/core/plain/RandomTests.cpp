/*
 * Pins the seeded generator and the list helpers that draw from it, because client and server must
 * get equal results from equal seeds. Besides the values, the tests count how many raw numbers an
 * operation consumes: one draw too many would shift whatever is drawn afterwards. DrawsOf does
 * this counting, and twin generators with the same seed predict single picks.
 */
#include <climits>
#include <numeric>

#include "core/plain/ConversionUtils.h"
#include "core/plain/ListUtils.h"
#include "core/plain/MathUtils.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using testing::ElementsAre;
using Ints = std::vector<int>;

Ints FirstFive(int seed, int min = 0, int max = 100) {
    // Samples are scaled and cut down: 0.2487 of seed 1 gives 24 in the range 0 to 100, whose
    // upper bound is never drawn.
    SeededRandom random(seed);
    Ints draws(5);
    for (int& draw : draws) draw = random.Next(min, max);
    return draws;
}

/// How many raw values an operation takes from a generator.
int DrawsOf(const std::function<void(SeededRandom&)>& operation) {
    SeededRandom used(7);
    operation(used);
    // The next raw value marks where the operation stopped. A fresh generator with the same seed
    // is advanced until it meets that value, so two draws used means the third one matches and the
    // count is 2. This relies on the value not turning up earlier in the sequence.
    const int next = used.Next();
    int count = 0;
    for (SeededRandom fresh(7); fresh.Next() != next;) ++count;
    return count;
}

struct Weighted {
    // Differs from the weights used below, so a default object returned by mistake would not pass
    // for a pick.
    int Weight = -1;
    int GetWeight() const { return Weight; }
};

TEST(SeededRandom, GivesTheServersSequence) {
    EXPECT_THAT(FirstFive(1), ElementsAre(24, 11, 46, 77, 65));
    EXPECT_THAT(FirstFive(1555628032), ElementsAre(10, 45, 78, 60, 3)) << "its state wraps round 32 bits";
    EXPECT_EQ(SeededRandom(1).NextDouble(), 0.24866858415709278);
    EXPECT_EQ(FirstFive(-1), FirstFive(1));
    // INT_MIN has no positive counterpart in an int, so it must count as INT_MAX.
    EXPECT_EQ(FirstFive(INT_MIN), FirstFive(INT_MAX));
    EXPECT_THROW(SeededRandom(1).Next(2, 1), std::invalid_argument);
}

TEST(SeededRandom, SpansTheWholeIntegerRange) {
    SeededRandom raw(1);
    const int magnitude = raw.Next();
    // A range wider than INT_MAX takes two draws: the first is the magnitude, and an even second
    // one makes it negative.
    const int expected = raw.Next() % 2 == 0 ? -magnitude : magnitude;
    EXPECT_NEAR(SeededRandom(1).Next(INT_MIN, INT_MAX), expected, 2);
}

TEST(SeededDraws, UseUpExactlyWhatTheServerDoes) {
    Ints none, one{1}, five{1, 2, 3, 4, 5};
    EXPECT_EQ(DrawsOf([](auto& g) { g.Next(5, 5); }), 1);
    EXPECT_EQ(DrawsOf([](auto& g) { g.Next(-2, INT_MAX); }), 2);
    EXPECT_EQ(DrawsOf([&](auto& g) { ListUtils::GetRandom(none, g); }), 0);
    // The draw comes before the list is looked at, so even an empty one costs a number, unlike
    // GetRandom above.
    EXPECT_EQ(DrawsOf([](auto& g) { ListUtils::GetRandomByWeight(std::vector<const Weighted*>{}, g); }), 1);
    EXPECT_EQ(DrawsOf([&](auto& g) { ListUtils::Shuffle(one, g); }), 0);
    EXPECT_EQ(DrawsOf([&](auto& g) { ListUtils::Shuffle(five, g); }), 4);
    EXPECT_EQ(DrawsOf([&](auto& g) { ConversionUtils::ShuffleArray(five, g); }), 4);
    EXPECT_EQ(DrawsOf([&](auto& g) { ListUtils::InsertToRandomIndex(none, 1, g); }), 1);
    EXPECT_EQ(DrawsOf([](auto& g) { MathUtils::DistributeIntegerRandom(g, 100, 3); }), 20);
}

// Seed 1 samples 0.249, 0.111, 0.467 and 0.772.
TEST(SeededDraws, TheTwoShufflesGoOppositeWays) {
    Ints list{0, 1, 2, 3, 4};
    Ints array = list;
    SeededRandom random(1);
    ListUtils::Shuffle(list, random);
    // Works from the back: 0.249 * 5 swaps places 4 and 1, 0.111 * 4 swaps 3 and 0, 0.467 * 3
    // swaps 2 and 1, and 0.772 * 2 leaves place 1 alone.
    EXPECT_THAT(list, ElementsAre(3, 2, 4, 0, 1));
    // Works from the front: place 0 swaps with 1, place 1 stays, 2 swaps with 3, and 3 with 4.
    EXPECT_THAT(ConversionUtils::ShuffleArray(array, 1), ElementsAre(1, 0, 3, 4, 2));
}

TEST(SeededDraws, ARunningSumEqualToTheDrawWins) {
    SeededRandom random(3), twin(3);
    for (int i = 0; i < 40; ++i) {
        const Weighted picked = ListUtils::GetRandomByWeight(std::vector<Weighted>{{1}, {3}}, random);
        // Draws run from 0 to 3, and the first entry's running sum is 1, so it wins on 0 and on 1.
        EXPECT_EQ(picked.Weight, twin.Next(0, 4) <= 1 ? 1 : 3);
    }
}

TEST(ListUtils, ShufflesLongListsWithoutAGenerator) {
    Ints ordered(1000);
    std::iota(ordered.begin(), ordered.end(), 0);
    Ints shuffled = ordered;
    ListUtils::Shuffle(shuffled);
    // With 1000 elements the chance of a shuffle that changes nothing is negligible.
    EXPECT_NE(shuffled, ordered);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, ordered);
}

TEST(ListUtils, IgnoresIndexesOutsideTheList) {
    Ints list{1, 2, 3};
    ListUtils::Swap(list, -1, 0);
    ListUtils::Swap(list, 0, 3);
    ListUtils::RemoveFastAt(list, -1);
    ListUtils::RemoveFast(list, 9);
    // The last element fills the gap, so the order is not kept: 1, 2, 3 becomes 3, 2.
    ListUtils::RemoveFast(list, 1);
    EXPECT_THAT(list, ElementsAre(3, 2));
}

TEST(ListUtils, RemoveDuplicatesNeverComparesTheLastPair) {
    for (auto [list, expected] :
         {std::pair<Ints, Ints>{{1, 1, 2, 2, 3}, {1, 2, 3}}, {{1, 2, 2}, {1, 2, 2}}, {{1, 1, 1}, {1, 1}}, {{}, {}}}) {
        // In 1, 1, 1 one element goes, and the two left are then the last pair, so they stay.
        ListUtils::RemoveDuplicates(list);
        EXPECT_EQ(list, expected);
    }
}

}  // namespace
}  // namespace vx
