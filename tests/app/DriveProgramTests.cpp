/// The driver's program, run again and again on one data folder, as a developer does.

#include "base/Files.h"
#include "tests/support/Shell.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

TEST(DriveProgram, EachRunOnAFolderHasItsRaceAccepted) {
    // From the second run on, runs start up alike, so two that started at the same date would send the same requests.
    const test::TempDir folder;
    Files::Write(folder / "race.drive",
                 "menu\nautopilot on 1\nrace 1\nwait UIIngameResults/btnClose 240\nrun 2\n"
                 "wait-gone UIIngameResults/goNotRewarded 0.1\n");
    for (int run = 1; run <= 3; ++run)
        ASSERT_EQ(
            test::Shell(fmt::format("cd '{}'; timeout 600 '{}' --data-dir player --profile veteran race.drive "
                                    "2>&1; echo status $?",
                                    folder.Path().string(), (Files::ExecutableFolder() / "vexmoor-drive").string())),
            "status 0\n")
            << "run " << run;
}

}  // namespace
}  // namespace vx
