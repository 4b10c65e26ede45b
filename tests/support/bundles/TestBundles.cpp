#include "tests/support/bundles/TestBundles.h"

#include <zip.h>

#include <stdexcept>

namespace vx::test {

void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries) {
    std::filesystem::create_directories(file.parent_path());
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip) throw std::runtime_error("Cannot make " + file.string());
    for (const auto& [name, contents] : entries) {
        const auto index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, contents.data(), contents.size(), 0), 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(zip) != 0) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace vx::test
