#include "data/arenas/EntryFeeBack.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using enum ArenaType;
using enum FeeBackOffer;

TEST(EntryFeeBack, IsOfferedToTheLowerHalfOfTheFieldInTheFirstFiveArenas) {
    struct Case {
        ArenaType Arena;
        int Rank, Racers;
        FeeBackOffer Offer;
    };
    for (const auto [arena, rank, racers, offer] :
         {Case{Arena1, 2, 4, Never},
          {Arena1, 3, 4, Always},
          {Arena3, 4, 4, Always},
          {Arena4, 3, 4, EveryOtherTime},
          {Arena5, 4, 4, EveryOtherTime},
          {Arena6, 4, 4, Never},
          {Tutorial, 4, 4, Never},
          // Of three, only the winner is in the upper half; of two, the second is in the lower; alone, the racer is.
          {Arena1, 1, 3, Never},
          {Arena1, 2, 3, Always},
          {Arena2, 2, 2, Always},
          {Arena2, 1, 2, Never},
          {Arena1, 1, 1, Always}})
        EXPECT_EQ(EntryFeeBackOffer(arena, rank, racers), offer) << fmt::format("{}, {} of {}", arena, rank, racers);
}

}  // namespace
}  // namespace vx
