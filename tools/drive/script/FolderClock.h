/// The dates that runs on one data folder have reached, kept in the folder, so that a later run starts after them. The
/// game's server knows a repeated request by its id, which is the date it was sent at: a later run that started at the
/// same date as an earlier one would send the same ids, and get the earlier answers.
#pragma once

#include "base/DateTime.h"
#include "base/Files.h"

namespace vx::drive {

class FolderClock {
public:
    /// Notes nothing for an empty folder. Throws FileError when the folder's note is damaged.
    explicit FolderClock(Path folder);

    /// A date after every one that a run on the folder has reached, or `fresh` when that is later.
    DateTime StartAfter(DateTime fresh) const;
    /// Takes the clock's date at each frame. Notes a date a little ahead of it, now and then, so that even a run that
    /// is cut off leaves a date behind that it has not passed.
    void Reach(DateTime now);

private:
    Path file;
    DateTime noted;
};

}  // namespace vx::drive
