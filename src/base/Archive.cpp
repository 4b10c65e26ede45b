/*
 * Opens a zip through libzip, lists its files and gives their contents as a copy or as a view into
 * the mapped file. Views are for entries stored without compression or encryption, and the code
 * walks the zip's own records to find where such contents begin. One mutex guards the libzip
 * handle and the mapping, which both ways of reading share. The names are gathered and sorted once
 * on opening and only read afterwards, so they need no lock.
 */
#include "base/Archive.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <mutex>

namespace vx {
namespace {

/// Far above any real entry; a damaged size field must not exhaust the memory.
constexpr zip_uint64_t MaxEntrySize = 512 << 20;

// The text belongs to the error object, so it is copied into a string before zip_error_fini
// releases it.
std::string OpenErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

/// A little-endian number in a zip's records; none past the end.
std::optional<uint32_t> Number(ByteView bytes, size_t at, size_t size) {
    // Testing `at` first keeps the subtraction from wrapping; `at + size` could overflow with a
    // damaged offset.
    if (at > bytes.size() || bytes.size() - at < size) return std::nullopt;
    uint32_t value = 0;
    // Goes from the last byte to the first, so the bytes 34 12 give 0x1234.
    for (size_t i = size; i-- > 0;) value = value << 8 | bytes[at + i];
    return value;
}

/// Where the contents of an entry begin, found through the central directory and the entry's local header.
std::optional<size_t> ContentsOf(ByteView zip, std::string_view entry) {
    constexpr uint32_t EndMark = 0x06054B50, DirectoryMark = 0x02014B50, LocalMark = 0x04034B50;
    constexpr size_t EndSize = 22, LongestComment = 0xFFFF;
    if (zip.size() < EndSize) return std::nullopt;
    // The end record is 22 bytes, with a comment of up to 65535 bytes behind it, so the search
    // runs backwards from the last place it can start. In a file of 1000 bytes it begins at 978
    // and, with a comment of 10 bytes, finds the mark at 968.
    size_t end = zip.size() - EndSize;
    const size_t earliest = end > LongestComment ? end - LongestComment : 0;
    while (Number(zip, end, 4) != EndMark)
        if (end-- == earliest) return std::nullopt;
    const std::optional<uint32_t> count = Number(zip, end + 10, 2), directory = Number(zip, end + 16, 4);
    if (!count || !directory) return std::nullopt;
    for (size_t at = *directory, i = 0; i < *count; ++i) {
        const auto nameSize = Number(zip, at + 28, 2), extraSize = Number(zip, at + 30, 2),
                   commentSize = Number(zip, at + 32, 2), header = Number(zip, at + 42, 4);
        // For the name, Number serves as a range test and its value is ignored: a result means
        // that the whole name lies in the file, which subspan below requires.
        if (Number(zip, at, 4) != DirectoryMark || !nameSize || !extraSize || !commentSize || !header ||
            !Number(zip, at + 46, *nameSize))
            return std::nullopt;
        if (AsText(zip.subspan(at + 46, *nameSize)) == entry) {
            // The local header has its own name and extra sizes, which may differ from the
            // directory's, so they are read afresh. A header at 1000 with a name of 8 bytes and an
            // extra field of 4 puts the contents at 1042.
            const auto localName = Number(zip, *header + 26, 2), localExtra = Number(zip, *header + 28, 2);
            if (Number(zip, *header, 4) != LocalMark || !localName || !localExtra) return std::nullopt;
            return *header + 30 + *localName + *localExtra;
        }
        at += 46 + *nameSize + *extraSize + *commentSize;
    }
    return std::nullopt;
}

}  // namespace

// Holds what an archive shares between its calls. The zip is let go with zip_discard, which writes
// nothing back. The mapping lasts as long as this object, so a view from Map must not outlive it.
struct Archive::State {
    Path file;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, zip_discard};
    std::vector<std::string> entries;
    std::mutex mutex;
    /// The whole file, once an entry has been mapped.
    std::optional<ByteView> mapped;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (mapped) munmap(const_cast<uint8_t*>(mapped->data()), mapped->size());
    }

    // Throws only if the entry does not exist; when it cannot be viewed in place, the result is
    // none and Read can still be used. The file is mapped on the first call that needs it, and
    // later calls reuse the mapping.
    std::optional<ByteView> Map(const std::string& entry) {
        const std::scoped_lock lock(mutex);
        zip_stat_t facts;
        if (zip_stat(zip.get(), entry.c_str(), 0, &facts) != 0)
            throw FileError(file, fmt::format("{}: no such entry", entry));
        constexpr zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        // A field of `facts` means something only if its bit in `valid` is set, so the bits are
        // tested before the values.
        if ((facts.valid & needed) != needed || facts.comp_method != ZIP_CM_STORE ||
            facts.encryption_method != ZIP_EM_NONE)
            return std::nullopt;
        if (!mapped) {
            const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat status{};
            if (descriptor < 0) return std::nullopt;
            // mmap refuses a length of 0, so an empty file counts as a failure here.
            void* start =
                fstat(descriptor, &status) == 0 && status.st_size > 0
                    ? mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0)
                    : MAP_FAILED;
            // The mapping stays after its descriptor is closed, so closing here covers success and
            // failure alike.
            close(descriptor);
            if (start == MAP_FAILED) return std::nullopt;
            mapped = ByteView(static_cast<const uint8_t*>(start), static_cast<size_t>(status.st_size));
        }
        const std::optional<size_t> contents = ContentsOf(*mapped, entry);
        // The first comparison keeps the subtraction from wrapping. The entry is stored as it is,
        // so its size is also its length in the file.
        if (!contents || *contents > mapped->size() || mapped->size() - *contents < facts.size) return std::nullopt;
        return mapped->subspan(*contents, facts.size);
    }

    // Copies a whole entry into a string or byte vector and throws FileError on any mismatch. The
    // lock is held throughout, as a libzip handle must not be used by two threads at once.
    template <class Buffer>
    Buffer Read(const std::string& entry) {
        const auto failure = [&](std::string_view why) { return FileError(file, fmt::format("{}: {}", entry, why)); };
        const std::scoped_lock lock(mutex);

        zip_stat_t facts;
        if (zip_stat(zip.get(), entry.c_str(), 0, &facts) != 0) throw failure("no such entry");
        if (facts.size > MaxEntrySize) throw failure("too large");
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(zip_fopen_index(zip.get(), facts.index, 0),
                                                                        zip_fclose);
        if (!stream) throw failure(zip_strerror(zip.get()));

        // Asking for a byte too many reaches the end of the entry, which is where its checksum is tested.
        Buffer contents(facts.size + 1, 0);
        // One call may give fewer bytes than asked, hence the loop. An entry of 100 bytes has a
        // buffer of 101: after 100 bytes, the request for one more returns 0 and ends it. An empty
        // entry is still read once, for the same reason.
        size_t size = 0;
        zip_int64_t count = 0;
        while (size < contents.size() &&
               (count = zip_fread(stream.get(), contents.data() + size, contents.size() - size)) > 0)
            size += static_cast<size_t>(count);
        // A failed read also leaves the size short, so the error is tested first to report the
        // real cause.
        if (count < 0) throw failure(zip_file_strerror(stream.get()));
        if (size != facts.size) throw failure("not of the size that the directory gives");
        contents.pop_back();
        return contents;
    }
};

Archive::Archive(const Path& file) : state(std::make_unique<State>()) {
    state->file = file;
    int error = 0;
    state->zip.reset(zip_open(file.c_str(), ZIP_RDONLY, &error));
    if (!state->zip) throw FileError(file, "cannot open: " + OpenErrorText(error));

    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(state->zip.get(), 0));
    for (zip_uint64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(state->zip.get(), i, 0);
        // A name that ends in a slash is a directory, and is left out along with entries that have
        // no readable name.
        if (name && !std::string_view(name).ends_with('/')) state->entries.emplace_back(name);
    }
    // Contains searches by halves and needs this order.
    std::sort(state->entries.begin(), state->entries.end());
}

// These stand here because destroying State needs its full definition. A move hands over the same
// State, so views from Map stay valid; the archive moved from has none and may only be assigned to
// or destroyed.
Archive::Archive(Archive&&) noexcept = default;
Archive& Archive::operator=(Archive&&) noexcept = default;
Archive::~Archive() = default;

const Path& Archive::File() const {
    return state->file;
}

const std::vector<std::string>& Archive::Entries() const {
    return state->entries;
}

bool Archive::Contains(std::string_view entry) const {
    return std::binary_search(state->entries.begin(), state->entries.end(), entry);
}

// The name is copied into a string because libzip needs a terminating zero, which a string_view
// does not promise.
Bytes Archive::ReadBytes(std::string_view entry) const {
    return state->Read<Bytes>(std::string(entry));
}

std::string Archive::ReadText(std::string_view entry) const {
    return state->Read<std::string>(std::string(entry));
}

std::optional<ByteView> Archive::Map(std::string_view entry) const {
    return state->Map(std::string(entry));
}

}  // namespace vx
