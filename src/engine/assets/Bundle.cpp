/*
 * Turns references into files, and files into shared assets. Assets asks the added bundles and
 * then the built-in one, Bundle::Locate matches a reference against the paths of one bundle, and
 * AssetFile::Cached loads the file once for each type and part. Each bundle has its own cache,
 * while the count of asks runs across all of them. Create builds the sorted list of paths and the
 * index of file names on which every lookup rests, so neither may change afterwards.
 */
#include "engine/assets/Bundle.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Log.h"
#include "base/ProcessWide.h"

namespace vx {
namespace {

struct Registry {
    Ref<Bundle> Resources;
    std::vector<Ref<Bundle>> Added;
};

/// Never set back, so that a span of asks read before a reset holds none of those after it.
std::uint64_t asks = 0;

[[clang::no_destroy]] Registry registry;
[[maybe_unused]] const bool isKept = ProcessWide::OnReset(&Assets::Clear);

// Without a slash rfind gives npos, and adding 1 wraps round to 0, the start of the whole path.
size_t FileNameStart(std::string_view path) {
    return path.rfind('/') + 1;
}

AssetFile Present(std::optional<AssetFile> file, std::string_view reference, std::string_view extension) {
    if (!file) throw FileError(reference, fmt::format("no such {} file in the loaded bundles", extension));
    return *std::move(file);
}

// Missing content gives an empty bundle, not an empty reference, so Resources stores it and the
// warning is not repeated at every lookup.
Ref<Bundle> OpenResources() {
    Path file = Files::ContentFolder() / "resources.zip";
    if (std::filesystem::exists(file)) return Bundle::Open(file);
    Log::Warning("The built-in content is missing: {}", file.string());
    return Bundle::FromMemory("resources", {});
}

}  // namespace

Ref<Bundle> Bundle::Create(std::string name, std::vector<std::string> entries, Reader reader) {
    auto bundle = MakeRef<Bundle>();
    bundle->name = std::move(name);
    bundle->entries = std::move(entries);
    bundle->reader = std::move(reader);
    // Must come before the index is built, as its views point into these strings and sorting would
    // move them. Contains needs the order too.
    std::ranges::sort(bundle->entries);
    // `emplace` keeps the first of equal names, so a bare "Wheel.xml" means "a/Wheel.xml" rather
    // than "b/Wheel.xml".
    for (std::string_view path : bundle->entries)
        bundle->pathsByFileName.emplace(path.substr(FileNameStart(path)), path);
    return bundle;
}

// The archive is shared by the reader, the mapper and any mapped bytes, so those bytes stay valid
// after the bundle itself is gone.
Ref<Bundle> Bundle::Open(const Path& file) {
    auto archive = std::make_shared<Archive>(file);
    Ref<Bundle> bundle =
        Create(file.stem(), archive->Entries(), [archive](std::string_view path) { return archive->ReadText(path); });
    bundle->mapper = [archive](std::string_view path) -> std::optional<SharedBytes> {
        const std::optional<ByteView> view = archive->Map(path);
        if (!view) return std::nullopt;
        return SharedBytes{archive, *view};
    };
    return bundle;
}

// The list of files is taken once, but their text is read from disk at each Read: edits show up,
// new files do not.
Ref<Bundle> Bundle::FromFolder(const Path& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
    return Create(folder.filename(), std::move(paths),
                  [folder](std::string_view path) { return Files::ReadText(folder / path); });
}

Ref<Bundle> Bundle::FromMemory(std::string name, std::map<std::string, std::string> files) {
    std::vector<std::string> paths;
    for (const auto& file : files) paths.push_back(file.first);
    // The paths were copied out beforehand, as the map moves into the reader here. `at` finds its
    // key because Read checks Contains first.
    return Create(std::move(name), std::move(paths),
                  [files = std::move(files)](std::string_view path) { return files.at(std::string(path)); });
}

bool Bundle::Contains(std::string_view path) const {
    return std::binary_search(entries.begin(), entries.end(), path);
}

std::string Bundle::Read(std::string_view path) const {
    if (!Contains(path)) throw FileError(path, fmt::format("not in the bundle '{}'", name));
    return reader(path);
}

std::optional<SharedBytes> Bundle::Map(std::string_view path) const {
    if (!Contains(path)) throw FileError(path, fmt::format("not in the bundle '{}'", name));
    return mapper ? mapper(path) : std::nullopt;
}

// With the extension ".xml", "Wheel" becomes "Wheel.xml", which is tried as a full path and then
// as a file name, and so finds "cars/Wheel.xml". A path that exists as written is taken whatever
// its extension. The index holds names without folders, so a reference with a wrong folder finds
// nothing.
std::optional<AssetFile> Bundle::Locate(std::string_view reference, std::string_view extension) {
    size_t mark = reference.find('#');
    std::string part(mark == std::string_view::npos ? "" : reference.substr(mark + 1));
    std::string path(reference.substr(0, mark));
    if (!Contains(path) && !path.ends_with(extension)) path += extension;
    if (Contains(path)) return AssetFile{this, path, part};
    auto named = pathsByFileName.find(path);
    if (named == pathsByFileName.end()) return std::nullopt;
    return AssetFile{this, std::string(named->second), part};
}

std::string AssetFile::Name() const {
    // The member Path hides the type of that name, hence the vx::.
    return vx::Path(Path).stem();
}

SharedBytes AssetFile::Share() const {
    if (std::optional<SharedBytes> mapped = Bundle->Map(Path)) return *std::move(mapped);
    return SharedBytes::Of(std::make_shared<const Bytes>(ToBytes(Read())));
}

void AssetFile::Fail(std::string_view problem, int line) const {
    throw FileError(line > 0 ? fmt::format("{}:{}", Path, line) : Path, problem);
}

// From "cars/Car.xml", "Wheel" is tried as "cars/Wheel" first, so a neighbour wins over a file of
// the same name elsewhere.
std::optional<AssetFile> AssetFile::Locate(std::string_view reference, std::string_view extension) const {
    if (auto beside = Bundle->Locate(Path.substr(0, FileNameStart(Path)).append(reference), extension)) return beside;
    if (auto inBundle = Bundle->Locate(reference, extension)) return inBundle;
    return Assets::Locate(reference, extension);
}

AssetFile AssetFile::Resolve(std::string_view reference, std::string_view extension) const {
    return Present(Locate(reference, extension), reference, extension);
}

// The default span, 0 to 0, holds no ask, so everything goes. An entry still being loaded has
// Asked at 0 and goes as well.
void Bundle::ClearCache(AskedBetween kept) {
    std::erase_if(cache, [&](const auto& entry) { return !kept.Holds(entry.second.Asked); });
}

std::uint64_t Bundle::Asks() {
    return asks;
}

// The type is part of the key, so one file can be cached as several kinds of asset. `load` must
// give an asset, as an empty one would look like a load under way.
Ref<Object> AssetFile::Cached(const std::type_info& type, Ref<Object> (*load)(const AssetFile&)) const {
    std::pair<std::type_index, std::string> key(type, Path + '#' + Part);
    // An empty entry marks a load that is under way.
    auto [entry, isNew] = Bundle->cache.try_emplace(key);
    // Reached when loading a file leads back to the same file, as when A needs B and B needs A.
    // Without this the loads would recurse endlessly.
    if (!isNew && !entry->second.Asset) Fail("refers to itself");
    if (!isNew) {
        entry->second.Asked = ++asks;
        return entry->second.Asset;
    }
    try {
        Ref<Object> asset = load(*this);
        // Looked up again by key, as `load` may have cleared the cache and with it the entry found
        // above.
        Bundle->cache[key] = {asset, ++asks};
        return asset;
    } catch (...) {
        // Takes the mark away, so that the next ask tries again instead of reporting a file that
        // refers to itself.
        Bundle->cache.erase(key);
        throw;
    }
}

// After Clear, or when an empty bundle reference was set, the next call opens the content folder's
// file again.
const Ref<Bundle>& Assets::Resources() {
    if (!registry.Resources) registry.Resources = OpenResources();
    return registry.Resources;
}

void Assets::SetResources(Ref<Bundle> bundle) {
    registry.Resources = std::move(bundle);
}

// Adding a bundle again changes nothing; it keeps its earlier place in the search order.
void Assets::Add(Ref<Bundle> bundle) {
    if (std::ranges::count(registry.Added, bundle) == 0) registry.Added.push_back(std::move(bundle));
}

void Assets::Remove(const Ref<Bundle>& bundle) {
    // Compares with a copy, as the argument may itself be an element of the list that is being
    // shifted.
    std::erase(registry.Added, Ref(bundle));
}

void Assets::Clear() {
    registry = {};
}

// The first match wins, so an added bundle can replace a built-in file by having one that answers
// to the same reference.
std::optional<AssetFile> Assets::Locate(std::string_view reference, std::string_view extension) {
    for (const auto& bundle : registry.Added)
        if (auto file = bundle->Locate(reference, extension)) return file;
    return Resources()->Locate(reference, extension);
}

AssetFile Assets::Require(std::string_view reference, std::string_view extension) {
    return Present(Locate(reference, extension), reference, extension);
}

}  // namespace vx
