/*
 * Keeps the loaded bundles by name in one shared `state` and finds typed assets in them. Batch
 * loads, single jobs and the background download all hand their bundles to AddAssetBundle. The
 * background download is a chain: StartBackgroundDownload starts a job, and
 * OnBackgroundBundleArrived moves to the next entry and calls it again while CanBackgroundDownload
 * is set. Load gets the bundle and path from PlaceOf, locates the file and lets `read` make the
 * object. A bundle therefore has to be added before its assets are asked for.
 */
#include "core/content/AssetManager.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/Log.h"
#include "base/Network.h"
#include "base/ProcessWide.h"
#include "base/Scheduler.h"

namespace vx {
namespace {

struct Download {
    std::string Name;
    int Priority;
    std::int64_t Size;
};

struct State {
    std::map<std::string, Ref<Bundle>> AssetBundles;
    /// Listed once for the whole run.
    std::optional<std::vector<Download>> BackgroundBundles;
    // Index into BackgroundBundles of the entry to fetch next or now under way. It moves on only
    // when that entry has arrived.
    size_t BackgroundDownload_Actual = 0;
    Ref<BundleLoaderJob> BackgroundJob;
    bool CanBackgroundDownload = false;
};

// No destructor runs at exit, so the bundles and jobs held here are not released while other
// statics are going away.
[[clang::no_destroy]] State state;
// Exists for its initialiser, which registers the reset. A new public static of AssetManager has
// to be put back here too, as `state = {}` does not reach it.
[[maybe_unused]] const bool isKept = ProcessWide::OnReset([] {
    state = {};
    AssetManager::BackgroundDownload_IsPaused = false;
    AssetManager::BackgroundDownload_IsCompleted = false;
    AssetManager::BackgroundDownload_TotalSize = 0;
    AssetManager::BackgroundDownload_ActualSize = 0;
    AssetManager::BackgroundDownload_DownloadedSize = 0;
    AssetManager::OnLoadAssetBundleProgess.Clear();
    AssetManager::OnBackgroundDownloadCompleted.Clear();
});

std::vector<std::string> NamesOf(bool (*isWanted)(const BundleRecord&)) {
    std::vector<std::string> names;
    for (const BundleRecord& record : BundleLoader::Records())
        if (isWanted(record)) names.push_back(record.Name);
    return names;
}

// Loads one bundle after another. The names are taken by value because the callers pass a
// temporary, which would be gone once the coroutine has waited. Progress counts the bundles before
// the current one: with four names, the third reports 0.5.
Task<> LoadBundles(std::vector<std::string> names) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (AssetManager::IsAssetBundleLoaded(names[i])) continue;
        const Ref<BundleLoaderJob> job = BundleLoader::LoadBundle(names[i]);
        job->OnLoadComplete.Add(&AssetManager::AddAssetBundle);
        job->Start();
        while (!job->IsDone) {
            co_await EndOfFrame();
            AssetManager::OnLoadAssetBundleProgess.Raise(static_cast<float>(i) / static_cast<float>(names.size()));
        }
    }
}

void ListBackgroundBundles() {
    // Even an empty list counts as listed, so the records are not gone through again.
    auto& downloads = state.BackgroundBundles.emplace();
    for (const BundleRecord& record : BundleLoader::Records()) {
        if (record.Type != BundleType::OnDemand || BundleLoader::IsBundleDownloaded(record.Name)) continue;
        downloads.push_back({record.Name, record.Priority, BundleLoader::GetDownloadSize(record.Name)});
        AssetManager::BackgroundDownload_TotalSize += downloads.back().Size;
    }
    // The lowest number comes first, and equal priorities keep the order of the records.
    std::stable_sort(downloads.begin(), downloads.end(),
                     [](const Download& a, const Download& b) { return a.Priority < b.Priority; });
}

/// Null when none is left.
const Download* CurrentDownload() {
    const auto& downloads = *state.BackgroundBundles;
    return state.BackgroundDownload_Actual < downloads.size() ? &downloads[state.BackgroundDownload_Actual] : nullptr;
}

// Null stands for a bundle that was already loaded by another route; its size counts as downloaded
// all the same. The size is added before the index moves, since CurrentDownload() reads the index.
// The job is cleared before the restart, which might otherwise take it for one still under way and
// return.
void OnBackgroundBundleArrived(const Ref<Bundle>& bundle) {
    AssetManager::BackgroundDownload_DownloadedSize += CurrentDownload()->Size;
    ++state.BackgroundDownload_Actual;
    state.BackgroundJob = nullptr;
    AssetManager::AddAssetBundle(bundle);
    if (state.CanBackgroundDownload) AssetManager::StartBackgroundDownload();
}

/// The bundle that holds the asset, and the path of its file there.
std::pair<Ref<Bundle>, Path> PlaceOf(const AssetData& asset) {
    if (!asset.AssetBundleName.empty()) {
        Log::Info("LOAD FROM ASSET BUNDLE: {} {} {}", asset.AssetBundleName, asset.Path, asset.Name);
        const auto loaded = state.AssetBundles.find(asset.AssetBundleName);
        if (loaded == state.AssetBundles.end())
            throw FileError(asset.Path, fmt::format("its bundle '{}' is not loaded", asset.AssetBundleName));
        return {loaded->second, asset.Path};
    }

    Log::Info("Load resource asset: {} {}", asset.Name, asset.Path);
    constexpr std::string_view root = "Resources/";
    const size_t rootAt = asset.Path.find(root);
    if (rootAt == std::string::npos) throw FileError(asset.Path, "is neither in a bundle nor under Resources/");
    // "Assets/Resources/Cars/Red.prefab" becomes "Cars/Red.prefab".
    const std::string rest = asset.Path.substr(rootAt + root.size());
    return {Assets::Resources(), rest.substr(0, rest.find(root))};
}

}  // namespace

bool AssetManager::IsAssetBundleLoaded(const std::string& bundleName) {
    return state.AssetBundles.contains(bundleName);
}

// Only the caches are cleared. The bundles stay in the map and still count as loaded.
void AssetManager::ForgetLoadedAssets(const std::string& exceptBundle, AskedBetween kept) {
    for (const auto& [name, bundle] : state.AssetBundles)
        if (name != exceptBundle) bundle->ClearCache(kept);
}

Ref<BundleLoaderJob> AssetManager::LoadAssetBundle(const std::string& bundleName) {
    const Ref<BundleLoaderJob> job = BundleLoader::LoadBundle(bundleName);
    if (!job) {
        Log::Error("There is no bundle '{}'", bundleName);
        return BundleLoaderJob::Failed(bundleName);
    }
    // The background job already has a handler that adds its bundle, and stopping the download
    // would cancel the very job the caller wants.
    if (job != state.BackgroundJob) {
        job->OnLoadComplete.Add(&AddAssetBundle);
        StopBackgroundDownload();
    }
    return job;
}

void AssetManager::AddAssetBundle(const Ref<Bundle>& bundle) {
    // The first bundle of a name stays; a null or a second one of that name is ignored and does
    // not reach Assets::Add.
    if (bundle && state.AssetBundles.emplace(bundle->Name(), bundle).second) Assets::Add(bundle);
}

std::vector<std::string> AssetManager::GetLocalAssetBundleNames() {
    return NamesOf([](const BundleRecord& record) { return BundleLoader::IsBundleDownloaded(record.Name); });
}

Task<> AssetManager::LoadLocalAssetBundles() {
    return LoadBundles(GetLocalAssetBundleNames());
}

std::vector<std::string> AssetManager::GetFirstLaunchAssetBundleNames() {
    return NamesOf([](const BundleRecord& record) { return record.Type == BundleType::FirstLaunch; });
}

Task<> AssetManager::LoadFirstLaunchAssetBundles() {
    return LoadBundles(GetFirstLaunchAssetBundleNames());
}

void AssetManager::StartBackgroundDownload() {
    // Set before the early returns, so a job already under way is followed by the next one when it
    // arrives.
    state.CanBackgroundDownload = true;
    if (!state.BackgroundBundles) ListBackgroundBundles();

    const Download* download = CurrentDownload();
    if (!download) {
        // Each further start after the end comes through here and raises the event again.
        BackgroundDownload_IsCompleted = true;
        OnBackgroundDownloadCompleted.Raise();
        return;
    }
    // A finished job that is still held does not block: the index has not moved, so the same entry
    // is tried again.
    if (BackgroundDownload_IsPaused || (state.BackgroundJob && !state.BackgroundJob->IsDone)) return;
    // This goes on to the next entry through the handler, which calls back here, until one needs
    // loading or the list ends.
    if (IsAssetBundleLoaded(download->Name)) return OnBackgroundBundleArrived(nullptr);

    BackgroundDownload_ActualSize = download->Size;
    state.BackgroundJob = BundleLoader::LoadBundle(download->Name);
    state.BackgroundJob->OnLoadComplete.Add(&OnBackgroundBundleArrived);
    state.BackgroundJob->Start();
}

void AssetManager::StopBackgroundDownload() {
    // Clearing the flag is what ends the chain: a bundle that still arrives is added, but no next
    // one is started.
    state.CanBackgroundDownload = false;
    if (state.BackgroundJob) state.BackgroundJob->Cancel();
}

void AssetManager::PauseBackgroundDownload() {
    BackgroundDownload_IsPaused = true;
    StopBackgroundDownload();
}

void AssetManager::ResumeBackgroundDownload() {
    BackgroundDownload_IsPaused = false;
    StartBackgroundDownload();
}

void AssetManager::CheckWifiState() {
    BackgroundDownload_IsPaused = Network::Reachability() == NetworkReachability::CarrierData;
}

float AssetManager::BackgroundDownload_ActualProgress() {
    return state.BackgroundJob ? state.BackgroundJob->Progress : 0;
}

Ref<Object> AssetManager::Load(const AssetData& asset, const std::type_info& type, std::string_view extension,
                               const std::function<Ref<Object>(const AssetFile&)>& read) {
    if (asset.Name.empty()) return nullptr;
    try {
        auto [bundle, path] = PlaceOf(asset);
        // A name equal to the file's stem means the whole file; another one means a part of it.
        // For "Cars/Red.prefab", "Red" adds nothing and "Wheel" adds "#Wheel".
        const std::string part = path.stem() == asset.Name ? "" : "#" + asset.Name;
        const auto file = bundle->Locate(path.replace_extension(extension).string() + part, extension);
        // A null from `read` is treated like a missing file and falls through to the error. The
        // handler below turns each FileError, those of PlaceOf included, into a log entry and
        // null; exceptions of other types pass through.
        if (Ref<Object> loaded = file ? read(*file) : nullptr) return loaded;
        throw FileError(asset.Path, fmt::format("no such {} in the bundle '{}'", TypeName(type), bundle->Name()));
    } catch (const FileError& error) {
        Log::Error("Cannot load the asset '{}': {}", asset.Name, error.what());
        return nullptr;
    }
}

Ref<SceneObject> AssetManager::TemplateObject(const AssetFile& file) {
    // The file is rebuilt without its part, so that the template is read as a whole and the part
    // is then looked up in its tree. The root's own name is compared separately, as the search
    // covers only its descendants.
    const Ref<SceneObject> root = AssetFile{file.Bundle, file.Path}.As<Template>()->Root();
    return file.Part.empty() || file.Part == root->Name() ? root : root->FindDescendant(file.Part);
}

}  // namespace vx
