#include "tools/bake/frame/BundleFile.h"

#include <zip.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/Crypto.h"

namespace vx::bake {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// The first of January 1980, the earliest date that the format knows.
constexpr zip_uint16_t FixedDosDate = (1 << 5) | 1;
constexpr zip_uint32_t PlainFileMode = 0100644;
/// Deflate's level: 6 makes the install 3.6 MB smaller than 1 does, for a few seconds more of packing.
constexpr int PackingLevel = 6;
/// A bundle of fewer entries than this for each thread is packed on fewer threads.
constexpr size_t EntriesAPart = 64;

Zip Open(const Path& file, int flags) {
    return {zip_open(file.c_str(), flags, nullptr), &zip_discard};
}

std::string StampOf(const std::map<std::string, Path>& entries) {
    // A bundle packed otherwise is packed again.
    std::string listing = "level " + std::to_string(PackingLevel) + '\n';
    for (const auto& [entry, file] : entries)
        listing += entry + (file.parent_path().filename() / file.filename()).string();
    return ToHex(Crypto::Sha256(AsBytes(listing)));
}

bool HasStamp(const Path& bundle, const std::string& stamp) {
    const Zip zip = Open(bundle, ZIP_RDONLY);
    const char* comment = zip ? zip_get_archive_comment(zip.get(), nullptr, 0) : nullptr;
    return comment && comment == stamp;
}

/// Adds the bytes of `source`, which it takes over, packed with `method` unless they are packed with it already.
bool AddEntry(zip_t* zip, const std::string& entry, zip_source_t* source, zip_int32_t method) {
    const zip_int64_t index = source ? zip_file_add(zip, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0 && source) zip_source_free(source);
    return index >= 0 && zip_set_file_compression(zip, index, method, PackingLevel) == 0 &&
           zip_file_set_dostime(zip, index, 0, FixedDosDate, 0) == 0 &&
           zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, PlainFileMode << 16) == 0;
}

/// Only models and JSON are packed: pictures and sounds are compressed already, and the rest is small.
bool AddEntry(zip_t* zip, const std::string& entry, const Path& file) {
    const zip_int32_t method = entry.ends_with(".glb") || entry.ends_with(".json") ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return AddEntry(zip, entry, zip_source_file(zip, file.c_str(), 0, 0), method);
}

void Close(Zip& zip, const Path& file) {
    if (zip_close(zip.get()) != 0) throw FileError(file, zip_strerror(zip.get()));
    (void)zip.release();
}

/// Parts of a bundle that are packed side by side: their files go once they are no longer read.
class Parts {
public:
    Parts(const Path& bundle, size_t count) {
        for (size_t part = 0; part < count; ++part) files.push_back(bundle.string() + ".part" + std::to_string(part));
    }
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;
    ~Parts() {
        opened.clear();
        std::error_code ignored;
        for (const Path& file : files) remove(file, ignored);
    }

    size_t Count() const { return files.size(); }

    /// Packs each share of the entries into a part of its own, each on a thread of its own, and adds the packed
    /// bytes to `zip` as they are. The parts are read when `zip` is closed.
    void Pack(zip_t* zip, const Path& bundle, const std::vector<std::pair<std::string, Path>>& entries) {
        const size_t count = files.size();
        const auto firstOf = [&](size_t part) { return entries.size() * part / count; };
        std::vector<std::exception_ptr> failures(count);
        {
            std::vector<std::jthread> packers;
            for (size_t part = 0; part < count; ++part)
                packers.emplace_back([&, part] {
                    try {
                        Zip packed = Open(files[part], ZIP_CREATE | ZIP_TRUNCATE);
                        if (!packed) throw FileError(files[part], "cannot be written");
                        for (size_t i = firstOf(part); i < firstOf(part + 1); ++i)
                            if (!AddEntry(packed.get(), entries[i].first, entries[i].second))
                                throw FileError(files[part], entries[i].first + ": " + zip_strerror(packed.get()));
                        Close(packed, files[part]);
                    } catch (...) {
                        failures[part] = std::current_exception();
                    }
                });
        }
        for (const std::exception_ptr& failure : failures)
            if (failure) std::rethrow_exception(failure);
        for (size_t part = 0; part < count; ++part) {
            zip_t* packed = opened.emplace_back(Open(files[part], ZIP_RDONLY)).get();
            if (!packed) throw FileError(files[part], "cannot be read");
            for (size_t i = firstOf(part); i < firstOf(part + 1); ++i) {
                const auto index = static_cast<zip_uint64_t>(i - firstOf(part));
                zip_stat_t stat;
                zip_stat_init(&stat);
                if (zip_stat_index(packed, index, 0, &stat) != 0 ||
                    !AddEntry(zip, entries[i].first, zip_source_zip(zip, packed, index, ZIP_FL_COMPRESSED, 0, -1),
                              static_cast<zip_int32_t>(stat.comp_method)))
                    throw FileError(bundle, entries[i].first + ": " + zip_strerror(zip));
            }
        }
    }

private:
    std::vector<Path> files;
    std::vector<Zip> opened;
};

}  // namespace

void WriteBundle(const Path& bundle, const std::map<std::string, Path>& entries, unsigned threads) {
    const std::string stamp = StampOf(entries);
    if (HasStamp(bundle, stamp)) return;

    create_directories(bundle.parent_path());
    // Declared first, as the bundle reads from them until it is closed.
    const size_t count = std::min<size_t>(entries.size() / EntriesAPart, threads);
    Parts parts(bundle, count > 1 ? count : 0);
    Zip zip = Open(bundle, ZIP_CREATE | ZIP_TRUNCATE);
    if (!zip) throw FileError(bundle, "cannot be written");
    if (parts.Count() > 0) {
        parts.Pack(zip.get(), bundle, {entries.begin(), entries.end()});
    } else {
        for (const auto& [entry, file] : entries)
            if (!AddEntry(zip.get(), entry, file)) throw FileError(bundle, entry + ": " + zip_strerror(zip.get()));
    }
    zip_set_archive_comment(zip.get(), stamp.data(), static_cast<zip_uint16_t>(stamp.size()));
    Close(zip, bundle);
}

}  // namespace vx::bake
