#include "tools/bake/frame/BundleFile.h"

#include <zip.h>

#include <memory>
#include <string>

#include "base/Crypto.h"

namespace vx::bake {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// The first of January 1980, the earliest date that the format knows.
constexpr zip_uint16_t FixedDosDate = (1 << 5) | 1;
constexpr zip_uint32_t PlainFileMode = 0100644;
/// Deflate's level: 6 makes the install 3.6 MB smaller than 1 does, for a few seconds more of packing.
constexpr int PackingLevel = 6;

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

/// Only models and JSON are packed: pictures and sounds are compressed already, and the rest is small.
bool AddEntry(zip_t* zip, const std::string& entry, const Path& file) {
    zip_source_t* source = zip_source_file(zip, file.c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(zip, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    const zip_int32_t method = entry.ends_with(".glb") || entry.ends_with(".json") ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return index >= 0 && zip_set_file_compression(zip, index, method, PackingLevel) == 0 &&
           zip_file_set_dostime(zip, index, 0, FixedDosDate, 0) == 0 &&
           zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, PlainFileMode << 16) == 0;
}

}  // namespace

void WriteBundle(const Path& bundle, const std::map<std::string, Path>& entries) {
    const std::string stamp = StampOf(entries);
    if (HasStamp(bundle, stamp)) return;

    create_directories(bundle.parent_path());
    Zip zip = Open(bundle, ZIP_CREATE | ZIP_TRUNCATE);
    if (!zip) throw FileError(bundle, "cannot be written");
    for (const auto& [entry, file] : entries)
        if (!AddEntry(zip.get(), entry, file)) throw FileError(bundle, entry + ": " + zip_strerror(zip.get()));
    zip_set_archive_comment(zip.get(), stamp.data(), static_cast<zip_uint16_t>(stamp.size()));
    if (zip_close(zip.get()) != 0) throw FileError(bundle, zip_strerror(zip.get()));
    (void)zip.release();
}

}  // namespace vx::bake
