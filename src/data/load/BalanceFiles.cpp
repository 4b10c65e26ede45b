/*
 * Gathers the texts of the game data into one map keyed by path, from a content folder or from a
 * bundle, so that readers need not know the source. Both loaders turn a read failure into a
 * BalanceError, and At throws the same type for a path that the map does not hold.
 */
#include "data/load/BalanceFiles.h"

#include <fmt/core.h>

#include <set>

#include "base/Archive.h"
#include "data/DataBase.h"

namespace vx {

namespace {

/// The files of one kind at any depth of a subfolder, by their sorted paths from the root.
std::set<std::string> List(const Path& root, const char* subfolder, const char* extension) {
    std::set<std::string> paths;
    // A missing subfolder counts as empty; the directory iterator would throw on it.
    if (!exists(root / subfolder)) return paths;
    for (const Path& file : std::filesystem::recursive_directory_iterator(root / subfolder))
        if (file.extension() == extension) paths.insert(file.lexically_relative(root));
    return paths;
}

// Must not return: it ends the handlers of functions that owe their caller a BalanceFiles.
[[noreturn]] void FailToRead(const std::exception& failure) {
    throw BalanceError(fmt::format("The game data cannot be read. {}", failure.what()));
}

}  // namespace

BalanceFiles BalanceFiles::FromFolder(const Path& contentFolder) try {
    BalanceFiles files;
    for (const auto& paths : {List(contentFolder, "balance", ".json"), List(contentFolder, "texts", ".csv")})
        for (const std::string& path : paths) files.Entries[path] = Files::ReadText(contentFolder / path);

    // Taking the reference creates the entry, so At finds the list even when there are no panels.
    std::string& panels = files.Entries[PanelList];
    // Of the templates only the paths are kept, and only where the file name starts with UI.
    for (const std::string& path : List(contentFolder, "panels", ".xml"))
        if (Path(path).filename().string().starts_with("UI")) panels += path + "\n";
    return files;
} catch (const std::runtime_error& failure) {
    FailToRead(failure);
}

BalanceFiles BalanceFiles::FromBundle(const Path& bundleFile) try {
    const Archive bundle(bundleFile);
    BalanceFiles files;
    for (const std::string& entry : bundle.Entries()) files.Entries[entry] = bundle.ReadText(entry);
    return files;
} catch (const FileError& failure) {
    FailToRead(failure);
}

const std::string& BalanceFiles::At(const std::string& path) const {
    const auto found = Entries.find(path);
    if (found == Entries.end()) throw BalanceError(path + ": there is no such file");
    return found->second;
}

}  // namespace vx
