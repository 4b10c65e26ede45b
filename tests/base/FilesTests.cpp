/*
 * Exercises file access on real temporary folders: atomic writes, permissions, the choice of data
 * folders, folder locks, zip archives and PNG bitmaps. Failures are expected as a FileError whose
 * message names the file, and for archives also the entry, so that a player's report shows what is
 * damaged. The archive tests build their zip files with WriteZip and then read, map or corrupt
 * them.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "base/Archive.h"
#include "base/Bitmap.h"
#include "base/Files.h"
#include "tests/support/TestSupport.h"
#include "tests/support/bundles/TestBundles.h"

namespace vx {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AnUnfinishedWriteLeavesTheOldFileAndNothingElse) {
    const test::TempDir folder;
    const Path file = folder / "new/save";
    Files::Write(file, "old");
    // The temporary writer is destroyed at the end of this statement with only part of its data
    // given, which must discard the draft. The single folder entry counted below shows that no
    // draft stays beside the file.
    Files::AtomicWriter(file).Append(AsBytes("half"));
    EXPECT_EQ(Files::ReadText(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "new"), {}), 1);
}

TEST(Files, AnOwnerOnlyFileIsClosedToOthersEvenOverALeftoverDraft) {
    const test::TempDir folder;
    // This is the name of the draft for "key". Permissions passed when opening a file apply only
    // if it is created, so reusing this leftover would keep its wider access.
    Files::Write(folder / "key.new", "left by a killed run");
    Files::Write(folder / "key", "secret", Files::Access::OwnerOnly);
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder / "key").permissions(), owner_read | owner_write);
}

TEST(Files, OnlyAMissingFileCountsAsAbsent) {
    const test::TempDir folder;
    EXPECT_FALSE(Files::ReadTextIfPresent(folder / "missing"));
    // A folder exists but cannot be read as text, so this must throw instead of giving an empty
    // result.
    EXPECT_THAT([&] { Files::ReadTextIfPresent(folder.Path()); }, ThrowsMessage<FileError>(HasSubstr(folder.Path())));
}

TEST(Files, PlayerFoldersFollowXdgUnlessOneIsGiven) {
    setenv("HOME", "/home/kim", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    // The XDG standard has relative paths ignored, so the configuration folder falls back to
    // .config under HOME.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(Files::DataFolder(), "/data/vexmoor");
    EXPECT_EQ(Files::ConfigFolder(), "/home/kim/.config/vexmoor");

    // A folder set in code wins over the environment and serves for all three purposes.
    Files::SetDataFolder("/portable");
    for (const Path& folder : {Files::DataFolder(), Files::ConfigFolder(), Files::StateFolder()})
        EXPECT_EQ(folder, "/portable");
}

TEST(FolderLock, KeepsASecondCopyOutUntilTheFirstIsKilled) {
    const test::TempDir folder;
    // The child takes the lock and then stops itself, so it holds the lock for as long as the
    // parent needs.
    const pid_t first = fork();
    if (first == 0) {
        const auto lock = Files::FolderLock::TryAcquire(folder / "data");
        raise(SIGSTOP);
        _exit(0);
    }
    // WUNTRACED makes this return when the child stops and not only when it ends; by then it has
    // tried for the lock.
    waitpid(first, nullptr, WUNTRACED);
    EXPECT_FALSE(Files::FolderLock::TryAcquire(folder / "data"));

    // SIGKILL ends even a stopped process and runs no destructors, so the lock has to go with the
    // process itself. Waiting for its end keeps the next attempt from coming too early.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_TRUE(Files::FolderLock::TryAcquire(folder / "data"));
}

TEST(TemporaryFolder, IsNewAndEmptyAndGoesWithAllThatItHolds) {
    Path gone;
    {
        // The same prefix twice must still give two different folders.
        const Files::TemporaryFolder folder("test"), other("test");
        EXPECT_NE(folder.Get(), other.Get());
        EXPECT_TRUE(std::filesystem::is_empty(folder.Get()));
        Files::Write(folder.Get() / "inner/file", "text");
        gone = folder.Get();
    }
    EXPECT_FALSE(std::filesystem::exists(gone));
}

TEST(Archive, ReadsEntriesAndNamesWhatIsDamaged) {
    const test::TempDir folder;
    const Path file = folder / "bundle";
    test::WriteZip(file, {{"texts/b.txt", "original"}, {"empty", ""}});

    const Archive archive(file);
    EXPECT_THAT(archive.Entries(), testing::ElementsAre("empty", "texts/b.txt"));
    EXPECT_EQ(archive.ReadText("texts/b.txt"), "original");
    EXPECT_EQ(archive.ReadBytes("empty"), Bytes{});
    EXPECT_THAT([&] { archive.ReadText("c"); }, ThrowsMessage<FileError>(HasSubstr("bundle: c: no such entry")));

    std::string bytes = Files::ReadText(file);
    // Finding the text in the raw file relies on the entry being stored uncompressed. Changing one
    // letter leaves the recorded checksum wrong, while the archive's structure stays readable.
    bytes[bytes.find("original")] = 'O';
    Files::Write(file, bytes);
    EXPECT_THAT([&] { Archive(file).ReadText("texts/b.txt"); },
                ThrowsMessage<FileError>(AllOf(HasSubstr("bundle: texts/b.txt"), HasSubstr("CRC"))));
    // A zip keeps its directory at the end, so the first 40 bytes alone cannot be opened at all.
    Files::Write(file, bytes.substr(0, 40));
    EXPECT_THAT([&] { Archive{file}; }, ThrowsMessage<FileError>(HasSubstr("bundle: cannot open")));
}

TEST(Archive, MapsAStoredEntryWhereItLies) {
    const test::TempDir folder;
    const Path file = folder / "bundle";
    // These 5003 bytes exceed a common 4096-byte page, and the entry need not start on a page
    // boundary; the ending shows that the tail is mapped too.
    const std::string large = std::string(5000, 'x') + "end";
    test::WriteZip(file, {{"a", "first"}, {"fonts/a-longer-name.ttc", large}, {"empty", ""}});

    const Archive archive(file);
    EXPECT_EQ(AsText(archive.Map("a").value()), "first");
    EXPECT_EQ(AsText(archive.Map("fonts/a-longer-name.ttc").value()), large);
    EXPECT_TRUE(archive.Map("empty").value().empty());
    EXPECT_THAT([&] { archive.Map("c"); }, ThrowsMessage<FileError>(HasSubstr("bundle: c: no such entry")));
}

TEST(Bitmap, SurvivesPngWithItsAlphaAndNamesABrokenFile) {
    Bitmap bitmap(3, 2);
    // Steps of 11 stay distinct for 24 bytes, up to 23 * 11 = 253, so a swapped channel or row, or
    // a changed alpha, would show.
    for (size_t i = 0; i < bitmap.Pixels.size(); ++i) bitmap.Pixels[i] = static_cast<uint8_t>(i * 11);
    Bytes png = bitmap.EncodePng();
    Bitmap decoded = Bitmap::DecodePng(png, "coin.png");
    EXPECT_EQ(decoded, bitmap);
    decoded.FlipVertically();
    EXPECT_EQ(*decoded.At(2, 0), *bitmap.At(2, 1));

    // This removes the 12-byte closing chunk and 18 bytes before it, so the image is cut short
    // while its header stays intact.
    png.resize(png.size() - 30);
    EXPECT_THAT([&] { Bitmap::DecodePng(png, "coin.png"); }, ThrowsMessage<FileError>(HasSubstr("coin.png")));
}

}  // namespace
}  // namespace vx
