/// The program itself, started as a player would start it.

#include "app/Milestones.h"
#include "base/Files.h"
#include "tests/support/Shell.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Each test gets a data folder of its own, and output and status come back in one string, so that
// one matcher can check both.
struct Program : testing::Test {
    /// What it prints, and its exit status.
    std::string Run(const std::string& prefix = "", const std::string& arguments = "") const {
        // `prefix` stands before `timeout`, so it can be a wrapper such as `env` or shell
        // statements that end in a semicolon. A program that hangs is ended after 300 s and fails
        // the test by its status.
        return test::Shell(fmt::format("{} timeout 300 '{}' --data-dir '{}' {} 2>&1; echo status $?", prefix,
                                       program.string(), data.Path().string(), arguments));
    }

    Path program = Files::ExecutableFolder() / "vexmoor";
    test::TempDir data;
};

TEST_F(Program, ExplainsItself) {
    EXPECT_EQ(Run("", "--version"), "Vexmoor 1.0.0\nstatus 0\n");
    EXPECT_THAT(Run("", "--help"), AllOf(HasSubstr("--data-dir"), HasSubstr("status 0")));
}

TEST_F(Program, DrawsAndQuitsCleanlyWhenToldTo) {
    // The loop ends when the log names the user or when the process is gone, so a crash at the
    // start does not hang it. `kill` sends SIGTERM and `wait` passes on the program's own status:
    // 0 means that it took the signal as a request to quit.
    const std::string said = test::Shell(fmt::format(
        R"(cd '{0}'; VEXMOOR_LOG=info '{1}' --data-dir player > said 2>&1 & game=$!
           until grep -qs '{2}' said || ! kill -0 $game; do sleep 0.1; done; kill $game; wait $game; echo status $?)",
        data.Path().string(), program.string(), "userId = "));
    EXPECT_EQ(said, "status 0\n") << Files::ReadText(data / "said");
    EXPECT_THAT(Files::ReadText(data / "player/vexmoor.log"), HasSubstr(Milestones::FirstFrame));
}

TEST_F(Program, NeedsADisplay) {
    // XDG_RUNTIME_DIR goes as well, because Wayland clients look there for a default socket.
    // SDL_VIDEODRIVER could name a driver that needs no display.
    EXPECT_THAT(Run("env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR"),
                AllOf(HasSubstr("needs a display"), HasSubstr("status 1")));
}

TEST_F(Program, RunsOnceOnAFolder) {
    // It needs a name: a temporary would release the folder before the program starts.
    const auto lock = Files::FolderLock::TryAcquire(data.Path());
    EXPECT_THAT(Run(), AllOf(HasSubstr("already running"), HasSubstr("status 1")));
}

TEST_F(Program, LeavesADamagedDatabaseAlone) {
    const std::string damage(5000, 'x');
    const Path database = data / "server/game.db";
    Files::Write(database, damage);
    EXPECT_THAT(Run(), AllOf(HasSubstr(database.string()), HasSubstr("status 1")));
    // The refused start must neither repair nor replace the file.
    EXPECT_EQ(Files::ReadText(database), damage);
}

TEST_F(Program, SaysWhenTheDiskIsFullOrReadOnly) {
    const std::string preferences = R"({"Strings": {}, "Ints": {"dia0": 1}, "Floats": {}})";
    Files::Write(data / "preferences.json", preferences);
    // With a limit of 0 no regular file can grow. SIGXFSZ would kill the program at its first such
    // write; ignored, which child processes inherit, it leaves the write to fail with an error.
    EXPECT_THAT(Run("trap '' XFSZ; ulimit -f 0;"), AllOf(HasSubstr("disk is full"), HasSubstr("status 1")));

    // The administrator may write anywhere, unless that right is given up.
    const std::string asPlayer = geteuid() == 0 ? "setpriv --bounding-set -dac_override" : "";
    test::Shell(fmt::format("chmod -R a-w '{}'", data.Path().string()));
    EXPECT_THAT(Run(asPlayer), AllOf(HasSubstr("read-only"), HasSubstr("status 1")));
    // Files in a folder without write permission cannot be removed by an ordinary user, so it is
    // given back before the fixture goes.
    test::Shell(fmt::format("chmod -R u+w '{}'", data.Path().string()));
    // One look covers both failed runs: neither may have emptied or rewritten the file.
    EXPECT_EQ(Files::ReadText(data / "preferences.json"), preferences);
}

TEST_F(Program, SaysWhenItsContentIsMissing) {
    const test::TempDir elsewhere;
    // The executable is copied alone, with no content beside it, and `Run` then starts that copy.
    std::filesystem::copy(program, elsewhere.Path());
    program = elsewhere / "vexmoor";
    EXPECT_THAT(Run(), AllOf(HasSubstr("missing or damaged"), HasSubstr("status 1")));
}

}  // namespace
}  // namespace vx
