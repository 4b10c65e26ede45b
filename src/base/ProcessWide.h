/// State that lasts as long as the process, through every restart of the game: the managers that are made on first
/// use, and what they have learnt since. A test program runs many tests in one process and resets it all between them,
/// so that each test starts as a new process would; the game never resets it.
#pragma once

#include <functional>

namespace vx::ProcessWide {

/// Adds what puts one piece of that state back as it was at the start. Gives true, so that the initialiser of a static
/// can call it.
bool OnReset(std::function<void()> reset);
/// Runs them, the latest first.
void Reset();

/// Lets `Reset` set `value` back to `T{}`. Gives true, as `OnReset` does.
template <class T>
bool Kept(T& value) {
    return OnReset([&value] { value = T{}; });
}

}  // namespace vx::ProcessWide
