/// Small zip bundles for tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vx::test {

/// Writes the entries uncompressed, and makes the folder if need be.
void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries);

}  // namespace vx::test
