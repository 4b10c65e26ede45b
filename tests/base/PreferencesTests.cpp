/*
 * Checks that stored preferences survive a new run, a save cut short, a full disk and a damaged
 * file. Each test works on one file in its own temporary folder, and Reopen plays the part of a
 * new run by opening that file again. The system's limit on file size makes a save stop at a
 * chosen byte.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/Preferences.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using testing::HasSubstr;

class PreferenceStore : public testing::Test {
protected:
    void SetUp() override { Reopen(); }
    // Open gives no value when the file was usable or absent, and the path of the kept copy when
    // it was damaged.
    void Reopen() { ASSERT_EQ(Preferences::Open(file), std::nullopt); }

    /// Writing a file past this size kills the process, or fails like a full disk if it ignores SIGXFSZ.
    static void LimitFileSize(rlim_t bytes) {
        // Only the soft limit changes, capped by the hard one, so the same process can raise it
        // again afterwards.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    test::TempDir folder;
    Path file = folder / "preferences.json";
};

TEST_F(PreferenceStore, KeepsTypedValuesAcrossRuns) {
    // The last byte is not valid UTF-8 and comes back as the replacement character.
    Preferences::SetString("name", "Zoë \"\n\xFF");
    Preferences::SetInt("launches", 3);
    Preferences::SetFloat("tilt", 0.1f);
    Preferences::SetFloat("whole", 2);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // There is no call to Save before this, so the changes must reach the file without one.
    Reopen();

    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"\n\uFFFD");
    EXPECT_EQ(Preferences::GetInt("launches"), 3);
    EXPECT_EQ(Preferences::GetFloat("tilt"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("whole", -1), -1) << "it holds a float";
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("name"));
}

TEST_F(PreferenceStore, AKillAtAnyByteOfASaveLeavesTheOldOrTheNewContents) {
    Preferences::SetString("user", "old");
    // "old" and "new" are equally long, so this is also the size of the new file: a limit of
    // exactly this many bytes lets the save through, and one byte less does not.
    const auto size = std::filesystem::file_size(file);
    for (rlim_t bytes = 0; bytes <= size; ++bytes) {
        // The limit and the kill stay within the child, so the parent can inspect the file and go
        // on with the next byte.
        const pid_t game = fork();
        if (game == 0) {
            // Turning the signal into SIGKILL leaves no chance to tidy up.
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            LimitFileSize(bytes);
            Preferences::SetString("user", "new");
            // A normal exit would run exit handlers and static destructors inherited from the
            // parent.
            _exit(0);
        }
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_EQ(WIFSIGNALED(status), bytes < size);
        Reopen();
        EXPECT_EQ(Preferences::GetString("user"), bytes < size ? "old" : "new") << "killed at byte " << bytes;
    }
}

TEST_F(PreferenceStore, AFullDiskKeepsTheOldFileAndTheChangeIsSavedLater) {
    Preferences::SetInt("level", 1);
    const std::string before = Files::ReadText(file);
    const test::LogCapture log;
    int errors = 0;
    // The failed save is logged, and this listener then changes a preference while that is still
    // going on. It must not set off another report, or the two would call each other without end.
    Log::OnMessage().Add([&errors] { Preferences::SetInt("errors", ++errors); });

    std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(10);
    Preferences::SetInt("level", 2);
    const bool saved = Preferences::Save();
    LimitFileSize(RLIM_INFINITY);

    EXPECT_FALSE(saved);
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(log.Text(), HasSubstr(file));
    EXPECT_EQ(Files::ReadText(file), before);

    // The failed change stayed in memory, so saving an unrelated key now writes level 2 as well.
    Preferences::SetInt("other", 0);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PreferenceStore, ADamagedFileIsReportedAndKept) {
    int number = 0;
    // In turn: an empty file, one cut short, one whose root is no object, and one with a value of
    // the wrong type.
    for (const char* damaged :
         {"", R"({"Strings":{"user":"4)", "[]", R"({"Strings":{},"Ints":{"a":"x"},"Floats":{}})"}) {
        Files::Write(file, damaged);
        // The number rises with each damaged file, so a copy kept earlier is not overwritten.
        const Path kept = file.string() + ".damaged-" + std::to_string(++number);
        EXPECT_EQ(Preferences::Open(file), kept);
        Preferences::SetInt("fresh", 1);
        EXPECT_EQ(Files::ReadText(kept), damaged);
    }
}

}  // namespace
}  // namespace vx
