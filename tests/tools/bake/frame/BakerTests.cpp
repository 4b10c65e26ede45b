/*
 * Runs the baker on tiny projects in a temporary folder, then packs bundles on one and on several
 * threads. The jobs append their names to a file called `runs`, so its text tells which of them
 * ran and in what order. The sign tests edit an input or a code file between bakes and read
 * `runs`, the log or the archive afterwards. The bundle tests compare whole files byte by byte and
 * look for leftover parts.
 */
#include <fstream>

#include "base/Archive.h"
#include "tests/support/TestSupport.h"
#include "tools/bake/frame/Baker.h"
#include "tools/bake/frame/BundleFile.h"

namespace vx::bake {
namespace {

/// A project of two sign files, whose jobs note each run and refuse a sign that says "broken".
struct BakerTest : testing::Test {
    BakerTest() {
        Files::Write(Folder / "content/signs/a.txt", "stop");
        Files::Write(Folder / "content/signs/b.txt", "slow");
    }

    // `into` names the folder for both the output and the cache. Baking again under the same name
    // can build on the earlier bake, while a new name starts with nothing.
    bool BakeSigns(const std::string& into = "first") const {
        const auto planSigns = [&](Plan& plan) {
            for (const Path& file : plan.List("signs", ".txt"))
                plan.Add(file.stem(), {file}, [&, file](Output& out) {
                    // Noted before the text is read, so that a run that fails is counted too. The
                    // file is opened for appending, as the note must survive from one bake to the
                    // next.
                    std::ofstream(Folder / "runs", std::ios::app) << file.stem().string();
                    const std::string text = Files::ReadText(file);
                    if (text == "broken") throw FileError(file, "unreadable");
                    // A sign that says "see c.txt" requires the entry c.txt and gives its own file
                    // name as the one that needs it.
                    if (text.starts_with("see ")) out.Require("", text.substr(4), file.filename());
                    out.Write("signs", file.filename(), text);
                });
        };
        return Bake({Folder.Path(), Folder / into / "out", Folder / into / "cache"}, {{"signs", {"code"}, planSigns}});
    }

    test::TempDir Folder;
};

TEST_F(BakerTest, RunsOnlyTheJobsWhoseInputsOrCodeChanged) {
    ASSERT_TRUE(BakeSigns());
    Files::Write(Folder / "content/signs/b.txt", "fast");
    ASSERT_TRUE(BakeSigns());
    // The first bake ran a and b, the second only b, whose text had changed.
    EXPECT_EQ(Files::ReadText(Folder / "runs"), "abb");
    EXPECT_EQ(Archive(Folder / "first/out/signs.zip").ReadText("b.txt"), "fast");
    // No sign changes here, but the folder `code` belongs to the stage, so both of its jobs run
    // again and add "ab".
    Files::Write(Folder / "code/Signs.cpp", "");
    ASSERT_TRUE(BakeSigns());
    EXPECT_EQ(Files::ReadText(Folder / "runs"), "abbab");
}

TEST_F(BakerTest, GivesTheSameBytesEachTime) {
    ASSERT_TRUE(BakeSigns("first"));
    // Has a cache of its own, so its bytes cannot simply be taken over from the first bake.
    ASSERT_TRUE(BakeSigns("second"));
    EXPECT_EQ(Files::ReadBytes(Folder / "first/out/signs.zip"), Files::ReadBytes(Folder / "second/out/signs.zip"));
}

TEST_F(BakerTest, AFailedJobOrALooseReferenceFailsEveryBakeUntilItIsMended) {
    const test::LogCapture log;
    Files::Write(Folder / "content/signs/a.txt", "broken");
    EXPECT_FALSE(BakeSigns());
    // Nothing has changed since the failure, yet the job must not pass for done.
    EXPECT_FALSE(BakeSigns());
    EXPECT_THAT(log.Text(), testing::HasSubstr("signs/a was not baked"));
    // This job itself succeeds. The bake fails because no job writes c.txt, whereas b.txt in the
    // last step comes from the other job.
    Files::Write(Folder / "content/signs/a.txt", "see c.txt");
    EXPECT_FALSE(BakeSigns());
    EXPECT_THAT(log.Text(), testing::HasSubstr("a.txt: nothing makes :c.txt"));
    Files::Write(Folder / "content/signs/a.txt", "see b.txt");
    EXPECT_TRUE(BakeSigns());
}

TEST_F(BakerTest, StartsTheLongJobsOfEveryStageFirst) {
    const auto planTwo = [&](const std::string& stage, bool secondIsLong) {
        // The planner is called after planTwo has returned, so it holds copies of the stage and
        // the flag; each job likewise holds a copy of its title.
        return [&, stage, secondIsLong](Plan& plan) {
            const auto note = [&](const std::string& job) {
                return [&, title = stage + job](Output&) {
                    std::ofstream(Folder / "runs", std::ios::app) << title << ' ';
                };
            };
            plan.Add("1", {}, note("1"));
            if (secondIsLong)
                plan.AddLong("2", {}, note("2"));
            else
                plan.Add("2", {}, note("2"));
        };
    };
    // One job at a time, so that they run in the order in which they start.
    ASSERT_TRUE(Bake({Folder.Path(), Folder / "out", Folder / "cache"},
                     {{"a", {"code"}, planTwo("a", false)}, {"b", {"code"}, planTwo("b", true)}}));
    // b2 is the only long job and goes first although its stage comes second. The others keep the
    // order of the plan.
    EXPECT_EQ(Files::ReadText(Folder / "runs"), "b2 a1 a2 b1 ");
}

/// Enough entries for several threads, some of them packed and some stored.
struct BundleTest : testing::Test {
    BundleTest() {
        for (int i = 0; i < 300; ++i) {
            const Path file = Folder / "entries" / std::to_string(i);
            // Entry i holds i sevens, so the sizes differ from one entry to the next.
            Files::Write(file, "{\"run\": " + std::to_string(i) + ", \"times\": [" + std::string(i, '7') + "]}");
            // Every tenth entry is a .png, which makes 30 of them beside 270 .json files.
            Entries[(i % 10 == 0 ? "shots/" + std::to_string(i) + ".png" : "runs/" + std::to_string(i) + ".json")] =
                file;
        }
    }

    // Looks only at the folder in which the bundles are written, not at the entries below it.
    bool LeftParts() const {
        return std::ranges::any_of(std::filesystem::directory_iterator(Folder.Path()), [](const auto& file) {
            return file.path().string().find(".part") != std::string::npos;
        });
    }

    test::TempDir Folder;
    std::map<std::string, Path> Entries;
};

TEST_F(BundleTest, PackedOnSeveralThreadsHasTheBytesOfOnePackedOnOne) {
    WriteBundle(Folder / "one.zip", Entries, 1);
    WriteBundle(Folder / "many.zip", Entries, 5);
    EXPECT_EQ(Files::ReadBytes(Folder / "many.zip"), Files::ReadBytes(Folder / "one.zip"));
    // Equal bytes would not show that the bundle can be read, so one entry is compared with its
    // source.
    EXPECT_EQ(Archive(Folder / "many.zip").ReadText("runs/299.json"), Files::ReadText(Entries["runs/299.json"]));
    EXPECT_FALSE(LeftParts());
}

TEST_F(BundleTest, AnEntryThatCannotBeReadFailsItAndLeavesNoPartsBehind) {
    // Sorts after all the numbered runs and before the shots, so the failure comes neither at the
    // first entry nor at the last.
    Entries["runs/missing.json"] = Folder / "entries/missing";
    EXPECT_ANY_THROW(WriteBundle(Folder / "many.zip", Entries, 5));
    EXPECT_FALSE(std::filesystem::exists(Folder / "many.zip"));
    EXPECT_FALSE(LeftParts());
}

}  // namespace
}  // namespace vx::bake
