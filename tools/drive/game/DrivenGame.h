/// The real game under the driver, with its local server: for the lines, samples and tests that reach into it.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

#include "base/Task.h"
#include "tools/drive/script/Driver.h"

namespace vx {
class Launcher;
namespace backend {
class LocalServer;
}
}  // namespace vx

namespace vx::drive {

/// These throw when the game has not been started.
Launcher& TheLauncher();
backend::LocalServer& TheServer();
/// The account of this installation; for a new player it runs until the log-in has made one.
int64_t PlayerId(Driver& driver);

/// Ends the game as closing its window does, and starts it again from its files, with a new server.
void Relaunch(Driver& driver, const std::function<void()>& whileDown = {});
/// Relaunches as a new installation: without the preferences and the copy of the installation's secret, but with the
/// same server and the same sign-in.
void Reinstall(Driver& driver);
/// Runs until the start-up is over, closing the popups that greet the player on the way. It stops early at a question
/// or a notice that cannot be closed.
void FinishStartUp(Driver& driver);

/// What a line keeps for the rest of the game, through its restarts and relaunches: made on first use, and gone when
/// the game stops, so that the next game in the process starts without it.
std::shared_ptr<void>& KeptForTheGame(std::type_index type);
template <class T>
T& KeptForTheGame() {
    std::shared_ptr<void>& kept = KeptForTheGame(typeid(T));
    if (!kept) kept = std::make_shared<T>();
    return *static_cast<T*>(kept.get());
}

/// Runs frames until the task is done, and gives its result.
template <class T>
T Await(Driver& driver, Task<T> task) {
    constexpr float LongestSeconds = 120;
    if (!driver.RunUntil([&] { return task.IsCompleted(); }, LongestSeconds))
        throw std::runtime_error("a task is still waiting after two minutes");
    return task.Result();
}

}  // namespace vx::drive
