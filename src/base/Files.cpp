/*
 * Reads whole files, replaces them by way of a draft and a rename, and works out the folders for
 * the player's files and the game's content. Both forms of `Write` end in `AtomicWriter`, whose
 * order is construct, `Append` any number of times, `Commit`; without the last, the target stays
 * as it was. The folder functions look at the two overrides first, so those have to be set before
 * a path is asked for. Failed system calls mostly surface as `FileError` through `Fail`.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "base/ProcessWide.h"

namespace vx {

FileError::FileError(const Path& file, std::string_view problem)
    : std::runtime_error(file.string() + ": " + std::string(problem)) {}

namespace Files {
namespace {

constexpr const char* ApplicationFolder = "vexmoor";
constexpr mode_t OwnerOnlyMode = 0600;
constexpr mode_t SharedMode = 0666;

Path dataFolderOverride;
Path contentFolderOverride;
[[maybe_unused]] const bool isKept = ProcessWide::Kept(dataFolderOverride) && ProcessWide::Kept(contentFolderOverride);

// The default argument reads `errno` at the call, before the message is built, so call this
// directly after the system call that failed.
[[noreturn]] void Fail(const Path& file, std::string_view action, int error = errno) {
    throw FileError(file, "cannot " + std::string(action) + ": " + std::generic_category().message(error));
}

void MakeFolder(const Path& folder) {
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) Fail(folder, "make the folder", error.value());
}

// Reads in blocks until the end instead of asking for the size first, so a file that reports no
// size or grows meanwhile is still read to its end.
template <class Buffer>
Buffer ReadAll(const Path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) Fail(file, "open");

    Buffer contents;
    std::array<typename Buffer::value_type, 1 << 16> block;
    ssize_t count = 0;
    while ((count = TEMP_FAILURE_RETRY(read(descriptor, block.data(), block.size()))) > 0)
        contents.insert(contents.end(), block.begin(), block.begin() + count);
    // Saved first, since `close` may change `errno`.
    const int error = errno;
    close(descriptor);
    if (count < 0) Fail(file, "read", error);
    return contents;
}

/// Makes a rename survive a power cut. Some file systems cannot, which is no reason to fail a finished write.
void SyncFolder(const Path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

// An empty HOME counts as unset; the user database is asked next.
Path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw std::runtime_error("There is no home folder: set HOME or give --data-dir.");
}

// The override is returned as it is, so data, settings and logs then share one folder. Otherwise
// the application's name is added: with the variable unset and HOME at /home/player, ".config"
// gives /home/player/.config/vexmoor.
Path PlayerFolder(const char* variable, const char* underHome) {
    if (!dataFolderOverride.empty()) return dataFolderOverride;
    // By the XDG rules, a relative path in the variable counts as none.
    const char* value = std::getenv(variable);
    return (value && Path(value).is_absolute() ? Path(value) : HomeFolder() / underHome) / ApplicationFolder;
}

}  // namespace

std::string ReadText(const Path& file) {
    return ReadAll<std::string>(file);
}

Bytes ReadBytes(const Path& file) {
    return ReadAll<Bytes>(file);
}

std::optional<std::string> ReadTextIfPresent(const Path& file) {
    // Only ENOENT counts as absent. A file hidden by missing rights goes on to `ReadText`, which
    // throws.
    if (access(file.c_str(), F_OK) != 0 && errno == ENOENT) return std::nullopt;
    return ReadText(file);
}

void Write(const Path& file, std::string_view text, Access access) {
    Write(file, AsBytes(text), access);
}

void Write(const Path& file, ByteView bytes, Access access) {
    AtomicWriter writer(file, access);
    writer.Append(bytes);
    writer.Commit();
}

Path SetAside(const Path& file, std::string_view why) {
    Path kept;
    // `rename` would replace an existing file, so numbers are tried from 1 until a name is free:
    // after "a.json.damaged-1" comes "a.json.damaged-2".
    for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number)
        kept = fmt::format("{}.{}-{}", file.string(), why, number);
    std::error_code error;
    std::filesystem::rename(file, kept, error);
    if (error) throw FileError(file, fmt::format("is {} and cannot be set aside: {}", why, error.message()));
    return kept;
}

void FailWritesPastSizeLimit() {
    // Ignored, the signal leaves the write to fail with EFBIG, which takes the path of a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
}

AtomicWriter::AtomicWriter(Path file, Access access) : target(std::move(file)), draft(target.string() + ".new") {
    MakeFolder(target.parent_path());
    // A draft that a killed run left behind may have wider rights than this one should.
    unlink(draft.c_str());
    // The mode counts only when a file is created, and O_EXCL makes sure that this call creates
    // it. The process's umask may narrow it further.
    descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      access == Access::OwnerOnly ? OwnerOnlyMode : SharedMode);
    if (descriptor < 0) Fail(target, "write");
}

// An open descriptor means that `Commit` did not get through, so the draft is thrown away.
AtomicWriter::~AtomicWriter() {
    if (descriptor < 0) return;
    close(descriptor);
    unlink(draft.c_str());
}

void AtomicWriter::Append(ByteView bytes) {
    // One `write` may take only part of the bytes; the loop goes on with the rest.
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (count < 0) Fail(target, "write");
        bytes = bytes.subspan(static_cast<size_t>(count));
    }
}

void AtomicWriter::Commit() {
    // The contents must be on disk before the name points to them, or a power cut could leave the
    // new name with incomplete data.
    if (fsync(descriptor) != 0) Fail(target, "write");
    if (rename(draft.c_str(), target.c_str()) != 0) Fail(target, "replace");
    // Cleared only after the rename, so that a failure above leaves the draft to the destructor.
    // Nothing can be appended or committed afterwards.
    close(std::exchange(descriptor, -1));
    SyncFolder(target.parent_path());
}

void SetDataFolder(const Path& folder) {
    // Made absolute at once, so a later change of the working directory does not move it. Empty
    // stays empty, as that means no override.
    dataFolderOverride = folder.empty() ? folder : std::filesystem::absolute(folder);
}

Path DataFolder() {
    return PlayerFolder("XDG_DATA_HOME", ".local/share");
}

Path ConfigFolder() {
    return PlayerFolder("XDG_CONFIG_HOME", ".config");
}

Path StateFolder() {
    return PlayerFolder("XDG_STATE_HOME", ".local/state");
}

Path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Path ContentFolder() {
    if (!contentFolderOverride.empty()) return contentFolderOverride;
    return ExecutableFolder().parent_path() / "share" / ApplicationFolder;
}

void SetContentFolder(const Path& folder) {
    contentFolderOverride = folder;
}

std::optional<FolderLock> FolderLock::TryAcquire(const Path& folder) {
    MakeFolder(folder);
    const Path file = folder / "lock";
    FolderLock lock(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnlyMode));
    if (lock.descriptor < 0) Fail(file, "open");
    // The lock belongs to this open descriptor, not to the file's existence: a leftover "lock"
    // file blocks nobody. When it is refused, `lock` closes its descriptor on return.
    if (flock(lock.descriptor, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno != EWOULDBLOCK) Fail(file, "lock");
    return std::nullopt;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    // The lock held before passes to `other` and is released when that object goes.
    std::swap(descriptor, other.descriptor);
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

TemporaryFolder::TemporaryFolder(std::string_view kind) {
    std::string pattern = std::filesystem::temp_directory_path() / ("vexmoor-" + std::string(kind) + "-XXXXXX");
    // `mkdtemp` writes the chosen letters over the six X's in place, so `pattern` then holds the
    // real path.
    if (!mkdtemp(pattern.data())) throw FileError(pattern, "cannot be made");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, `remove_all` reports a failure there and not by a `filesystem_error` out
    // of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Files
}  // namespace vx
