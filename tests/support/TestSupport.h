/// What every test may use. Each test starts as a process of its own would, with no display or sound card, on the
/// virtual clock from `TestDate`, and fails on an exception that no code caught.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Scheduler.h"

namespace vx::test {

/// A Wednesday noon in the middle of a month.
inline const DateTime TestDate(2026, 12, 16, 12);

/// A new, empty folder that is removed with this object.
class TempDir {
public:
    const std::filesystem::path& Path() const { return folder.Get(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return folder.Get() / name; }

private:
    Files::TemporaryFolder folder{"test"};
};

/// Collects the log's lines. While it lives, an uncaught exception is one more line and no failure.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// All lines, each ended by a line break.
    const std::string& Text() const { return text; }

private:
    std::string text;
    Event<LogLevel, const std::string&>::Listener listener;
};

/// Moves the clock on by frames of 1/60 s and ends the waits of tasks, for tests that need no scene.
void RunTaskFrames(int count = 1);

/// Ends what runs and puts back what lasts as long as the process, as between two tests, for a test of what a second
/// run of the game finds. A game of the first run must be gone by then.
void StartAsNewProcess();

}  // namespace vx::test
