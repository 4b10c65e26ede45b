#include "base/Archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <mutex>

namespace vx {
namespace {

/// Far above any real entry; a damaged size field must not exhaust the memory.
constexpr zip_uint64_t MaxEntrySize = 512 << 20;

std::string OpenErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

struct Archive::State {
    Path file;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, zip_discard};
    std::vector<std::string> entries;
    std::mutex mutex;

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
        size_t size = 0;
        zip_int64_t count = 0;
        while (size < contents.size() &&
               (count = zip_fread(stream.get(), contents.data() + size, contents.size() - size)) > 0)
            size += static_cast<size_t>(count);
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
        if (name && !std::string_view(name).ends_with('/')) state->entries.emplace_back(name);
    }
    std::sort(state->entries.begin(), state->entries.end());
}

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

Bytes Archive::ReadBytes(std::string_view entry) const {
    return state->Read<Bytes>(std::string(entry));
}

std::string Archive::ReadText(std::string_view entry) const {
    return state->Read<std::string>(std::string(entry));
}

}  // namespace vx
