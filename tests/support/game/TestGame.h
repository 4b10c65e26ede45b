/// The whole game in this process, as the driver plays it, for tests that need assertions between the lines.
#pragma once

#include <sstream>

#include "tests/support/TestSupport.h"
#include "tools/drive/game/DrivenGame.h"

namespace vx::test {

/// The game starts with the first line that is played, so a test may set up its files and settings before.
class TestGame {
public:
    /// "veteran" or "new".
    explicit TestGame(const std::string& profile = "veteran");

    /// Plays the lines. At the first that fails it throws, with the driver's report.
    void Play(const std::string& lines);
    template <class T>
    T Await(Task<T> task) {
        return drive::Await(driver, std::move(task));
    }

    drive::Driver& Driver() { return driver; }
    const Path& Folder() const { return folder.Path(); }

private:
    TempDir folder;
    drive::Driver driver;
};

}  // namespace vx::test
