/// The chain of popups that greets the player after start-up and after every race, one at a time: league results,
/// prompts, offers and the mentor.
#pragma once

#include "base/Task.h"

namespace vx {

struct OffersAndNews {
    /// Ends early if the client restarts meanwhile.
    static Task<> Show();

    /// The chains that have come as far as the offers. It outlives restarts of the client.
    static inline int offerCounter = 0;
    /// Whether this chain makes the offer; both may draw chance.
    static bool IsTurnOfBattlePass();
    static bool IsTurnOfArenaOffer();
};

}  // namespace vx
