/// Small zip bundles for tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/TestSupport.h"

namespace vx::test {

/// Writes the entries uncompressed, and makes the folder if need be.
void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries);

/// While it lives, the game's content is a copy of the installed one in which one file of the built-in bundle is cut
/// short. The built-in bundle, once opened, is kept for the process, so a second game in the same test needs
/// `StartAsNewProcess` first.
class DamagedContent {
public:
    explicit DamagedContent(const std::string& damagedEntry);

private:
    TempDir folder;
};

}  // namespace vx::test
