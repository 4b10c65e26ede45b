/// Asks the player to rate the game, but only after a good moment and once they have played a while.
#pragma once

#include "base/Task.h"

namespace vx {

class RateNowManager {
public:
    static RateNowManager* Instance();

    /// A good result came since the prompt was last shown.
    bool HasPositiveEvent = false;

    /// Shows the prompt if its time has come, and ends when it is closed.
    Task<> CheckRateNow();
    /// Opens the game's page in the store.
    Task<> Rate();
};

}  // namespace vx
