/// Content: bundles of files, and the typed assets that are loaded from them once and then shared.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/Archive.h"
#include "base/Object.h"

namespace vx {

struct AssetFile;

/// The assets last asked for after one reading of `Bundle::Asks` and up to another.
struct AskedBetween {
    std::uint64_t After = 0, UpTo = 0;

    bool Holds(std::uint64_t ask) const { return ask > After && ask <= UpTo; }
};

/// A class becomes an asset by saying which files it is made from, and how. `Load` throws a FileError for a bad file.
template <class T>
concept Asset = std::derived_from<T, Object> && requires(const AssetFile& file) {
    { T::Extension } -> std::convertible_to<std::string_view>;
    { T::Load(file) } -> std::convertible_to<Ref<T>>;
};

/// An asset is asked for by its path ("cars/Wheel.xml") or by its bare name ("Wheel"). A "#part" at the end picks one
/// of several things in a file ("cars/Car.glb#Body").
class Bundle : public Object {
public:
    /// Opens a zip file; the bundle is named like the file, less its extension.
    static Ref<Bundle> Open(const Path& file);
    /// A bundle of the files under a folder.
    static Ref<Bundle> FromFolder(const Path& folder);
    static Ref<Bundle> FromMemory(std::string name, std::map<std::string, std::string> files);

    const std::string& Name() const { return name; }
    /// The paths of all files, sorted.
    const std::vector<std::string>& Entries() const { return entries; }
    bool Contains(std::string_view path) const;
    std::string Read(std::string_view path) const;
    /// The file where it lies, when it can be seen there without being read, as in a zip that stores it as it is.
    std::optional<SharedBytes> Map(std::string_view path) const;

    /// None when this bundle has no such file.
    std::optional<AssetFile> Locate(std::string_view reference, std::string_view extension);
    /// Empty when this bundle has no such file; a broken one throws.
    template <Asset T>
    Ref<T> Find(std::string_view reference);
    /// Forgets the loaded assets, but those last asked for within `kept`. Those still in use live on, except the
    /// objects of a template that nothing holds.
    void ClearCache(AskedBetween kept = {});
    /// How often an asset has been asked for, in any bundle: a clock for what `ClearCache` keeps.
    static std::uint64_t Asks();

private:
    friend struct AssetFile;
    using Reader = std::function<std::string(std::string_view)>;

    static Ref<Bundle> Create(std::string name, std::vector<std::string> entries, Reader reader);

    std::string name;
    std::vector<std::string> entries;
    std::map<std::string_view, std::string_view> pathsByFileName;
    Reader reader;
    std::function<std::optional<SharedBytes>(std::string_view)> mapper;
    struct Loaded {
        /// None while it is being loaded.
        Ref<Object> Asset;
        /// The reading of `Asks` when it was last asked for.
        std::uint64_t Asked = 0;
    };
    std::map<std::pair<std::type_index, std::string>, Loaded> cache;
};

/// One file of a bundle, as a loader sees it. An asset must not keep it, as the bundle keeps the asset.
struct AssetFile {
    Ref<vx::Bundle> Bundle;
    std::string Path;
    std::string Part;

    /// The file's name without folder and extension.
    std::string Name() const;
    std::string Read() const { return Bundle->Read(Path); }
    /// The bytes where they lie, when the bundle can map them, so that only what is read takes room; else read.
    SharedBytes Share() const;
    /// Throws a FileError that names this file, and the line unless that is 0.
    [[noreturn]] void Fail(std::string_view problem, int line = 0) const;

    /// Finds what this file refers to: beside it, in its bundle, then wherever `Assets::Locate` does.
    std::optional<AssetFile> Locate(std::string_view reference, std::string_view extension) const;
    /// The same, but throws a FileError when there is no such file.
    AssetFile Resolve(std::string_view reference, std::string_view extension) const;
    template <Asset T>
    Ref<T> Load(std::string_view reference) const {
        return Resolve(reference, T::Extension).template As<T>();
    }
    /// This file as an asset, from the cache if it has been loaded before.
    template <Asset T>
    Ref<T> As() const {
        return Cached(typeid(T), [](const AssetFile& file) -> Ref<Object> { return T::Load(file); }).template As<T>();
    }

private:
    Ref<Object> Cached(const std::type_info& type, Ref<Object> (*load)(const AssetFile&)) const;
};

template <Asset T>
Ref<T> Bundle::Find(std::string_view reference) {
    auto file = Locate(reference, T::Extension);
    return file ? file->template As<T>() : nullptr;
}

/// The bundles in use.
namespace Assets {

/// The built-in bundle, opened from the content folder at first use; empty if that folder has none.
const Ref<Bundle>& Resources();
void SetResources(Ref<Bundle> bundle);

/// Makes a bundle's files available to `Locate`, and so to the files of other bundles.
void Add(Ref<Bundle> bundle);
void Remove(const Ref<Bundle>& bundle);
/// Drops every bundle, the built-in one too, with all that was loaded from them.
void Clear();

/// Looks in the added bundles, oldest first, and then in the built-in one.
std::optional<AssetFile> Locate(std::string_view reference, std::string_view extension);
/// The same, but throws a FileError when there is no such file.
AssetFile Require(std::string_view reference, std::string_view extension);

template <Asset T>
Ref<T> Find(std::string_view reference) {
    auto file = Locate(reference, T::Extension);
    return file ? file->template As<T>() : nullptr;
}

template <Asset T>
Ref<T> Load(std::string_view reference) {
    return Require(reference, T::Extension).template As<T>();
}

}  // namespace Assets
}  // namespace vx
