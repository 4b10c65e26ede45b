/// When the results screen offers a racer the entry fee back for a video, which the server then pays: the client and
/// the server judge it by this one rule.
#pragma once

#include "data/arenas/ArenaType.h"

namespace vx {

enum class FeeBackOffer { Never, EveryOtherTime, Always };

/// To the lower half of the field (ranks from 1, of `racers` in all, the player among them) in the first five arenas:
/// always in the first three, and about every other time in the fourth and fifth. A lone racer is the lower half of
/// its field.
FeeBackOffer EntryFeeBackOffer(ArenaType arena, int rank, int racers);

}  // namespace vx
