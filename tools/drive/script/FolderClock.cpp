#include "tools/drive/script/FolderClock.h"

namespace vx::drive {
namespace {

/// How far ahead of the clock a note is, so that the folder's file is written once in so long, not at every frame.
constexpr TimeSpan Ahead = std::chrono::minutes(10);

}  // namespace

FolderClock::FolderClock(Path folder) : file(folder.empty() ? Path() : folder / "drive-clock.txt") {
    const auto text = file.empty() ? std::nullopt : Files::ReadTextIfPresent(file);
    if (!text) return;
    const auto reached = DateTime::Parse(*text);
    if (!reached) throw FileError(file, "holds no date");
    noted = *reached;
}

DateTime FolderClock::StartAfter(DateTime fresh) const {
    return std::max(fresh, noted);
}

void FolderClock::Reach(DateTime now) {
    // A run given an earlier date leaves the later note alone.
    if (file.empty() || now < noted) return;
    noted = now + Ahead;
    Files::Write(file, noted.ToString());
}

}  // namespace vx::drive
