/// The texts that a database is read from, whether they come from the sources or from the baked bundle.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vx {

struct BalanceFiles {
    /// Lists the panel templates, one path a line.
    static constexpr const char* PanelList = "panels.txt";

    /// By path: "balance/arenas.json", "texts/Cars.csv" and `PanelList`.
    std::map<std::string, std::string> Entries;

    /// Both throw `BalanceError`.
    static BalanceFiles FromFolder(const std::filesystem::path& contentFolder);
    static BalanceFiles FromBundle(const std::filesystem::path& bundleFile);

    /// Throws `BalanceError` for a missing file.
    const std::string& At(const std::string& path) const;
};

}  // namespace vx
