/// State that lasts as long as the process, through every restart of the game: the managers that are made on first
/// use, and what they have learnt since. A test program runs many tests in one process and resets it all between them,
/// so that each test starts as a new process would; the game never resets it.
#pragma once

#include <functional>

#include "base/Object.h"

namespace vx::ProcessWide {

/// Adds what ends one piece of what still runs, such as the scene and its tasks. Every stop comes before every reset,
/// so that nothing that runs on sees a manager go or made afresh. Gives true, as `OnReset` does.
bool OnStop(std::function<void()> stop);
/// Adds what puts one piece of that state back as it was at the start. Gives true, so that the initialiser of a static
/// can call it.
bool OnReset(std::function<void()> reset);
/// Runs the stops and then the resets, the latest first in each.
void Reset();

/// Lets `Reset` set `value` back to `T{}`. Gives true, as `OnReset` does.
template <class T>
bool Kept(T& value) {
    return OnReset([&value] { value = T{}; });
}

/// The one `T` of the process, made on first use and made afresh on the first use after a reset.
template <class T>
const Ref<T>& Single() {
    static Ref<T> instance;
    [[maybe_unused]] static const bool isKept = Kept(instance);
    if (!instance) instance = MakeRef<T>();
    return instance;
}

}  // namespace vx::ProcessWide
