/// Reading and crash-safe writing of whole files, and the folders that the game keeps them in.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace vx {

using Path = std::filesystem::path;

/// A file could not be read, written or understood. The message is "FILE: problem".
class FileError : public std::runtime_error {
public:
    FileError(const Path& file, std::string_view problem);
};

/// A file that came with the game is missing or damaged. No retry can mend it; installing the game again does.
class InstalledFileError : public FileError {
public:
    InstalledFileError(const Path& file, std::string_view problem) : FileError(file, problem), file(file) {}

    const Path& File() const { return file; }

private:
    Path file;
};

namespace Files {

/// These throw FileError.
std::string ReadText(const Path& file);
Bytes ReadBytes(const Path& file);
/// None when there is no such file; any other failure throws.
std::optional<std::string> ReadTextIfPresent(const Path& file);

enum class Access { Shared, OwnerOnly };

/// Replaces the file, making its folder if need be. A kill or a full disk at any moment leaves the old contents or
/// the new ones. Throws FileError.
void Write(const Path& file, std::string_view text, Access access = Access::Shared);
void Write(const Path& file, ByteView bytes, Access access = Access::Shared);

/// Renames a file that is not to be used to "FILE.WHY-N", never over one that was set aside before, and gives the new
/// name. Throws FileError.
Path SetAside(const Path& file, std::string_view why = "damaged");

/// A write that would take a file past the process's limit on file size then fails as on a full disk, and is reported
/// as such, where the system would otherwise end the process without a word. Call it first in `main`.
void FailWritesPastSizeLimit();

/// `Write` in pieces: the bytes go to a file beside the target, which takes its place on `Commit`.
class AtomicWriter {
public:
    explicit AtomicWriter(Path file, Access access = Access::Shared);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    void Append(ByteView bytes);
    void Commit();

private:
    Path target;
    Path draft;
    int descriptor = -1;
};

/// Puts every file of the player under one folder in place of the XDG folders; an empty path undoes it.
void SetDataFolder(const Path& folder);
/// The player's progress, preferences and downloads. Like the next two, it may not exist yet.
Path DataFolder();
/// The player's own settings file.
Path ConfigFolder();
/// The logs.
Path StateFolder();

Path ExecutableFolder();
/// The baked bundles: `../share/vexmoor` from the executable, unless set. An empty path undoes the setting.
Path ContentFolder();
void SetContentFolder(const Path& folder);

/// Keeps a second copy of the game out of a data folder. The system lets go when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if need be. None when it is already locked; throws FileError when it cannot be used.
    static std::optional<FolderLock> TryAcquire(const Path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor(descriptor) {}

    int descriptor;
};

/// A new, empty folder among the system's, named "vexmoor-KIND-" and six letters; it goes, with all in it, when this
/// object does. Throws FileError when it cannot be made.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view kind);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Get() const { return path; }

private:
    Path path;
};

}  // namespace Files
}  // namespace vx
