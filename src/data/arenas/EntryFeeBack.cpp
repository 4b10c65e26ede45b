/*
 * Tests the rank before the arena, with integer division, so of three racers ranks 2 and 3 both
 * qualify.
 */
#include "data/arenas/EntryFeeBack.h"

#include "base/Enum.h"

namespace vx {

FeeBackOffer EntryFeeBackOffer(ArenaType arena, int rank, int racers) {
    if (rank <= racers / 2 || arena < ArenaType::Arena1 || arena > ArenaType::Arena5) return FeeBackOffer::Never;
    return arena < ArenaType::Arena4 ? FeeBackOffer::Always : FeeBackOffer::EveryOtherTime;
}

}  // namespace vx
