/*
 * Writes zip files with libzip, and builds a content folder in which one entry of resources.zip is
 * cut to half its length.
 */
#include "tests/support/bundles/TestBundles.h"

#include <zip.h>

#include <stdexcept>

#include "base/Archive.h"

namespace vx::test {

void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries) {
    std::filesystem::create_directories(file.parent_path());
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip) throw std::runtime_error("Cannot make " + file.string());
    for (const auto& [name, contents] : entries) {
        // The 0 after the size tells libzip not to free the buffer. It reads the data only in
        // zip_close, so the entries must stay alive and unchanged until then.
        const auto index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, contents.data(), contents.size(), 0), 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(zip) != 0) throw std::runtime_error("Cannot write " + file.string());
}

DamagedContent::DamagedContent(const std::string& damagedEntry) {
    const Path installed = Files::ContentFolder();
    // Everything but the bundle is linked and not copied; resources.zip is left out because a
    // changed one takes its name below.
    for (const auto& entry : std::filesystem::directory_iterator(installed))
        if (entry.path().filename() != "resources.zip")
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    const Archive resources(installed / "resources.zip");
    std::map<std::string, std::string> entries;
    for (const std::string& entry : resources.Entries()) entries[entry] = resources.ReadText(entry);
    // Throws for a name that the bundle does not hold, so a misspelt entry cannot pass as damaged.
    std::string& damaged = entries.at(damagedEntry);
    damaged.resize(damaged.size() / 2);
    WriteZip(folder / "resources.zip", entries);
    Files::SetContentFolder(folder.Path());
}

}  // namespace vx::test
