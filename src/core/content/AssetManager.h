/// The front of content loading: the loaded bundles, the background download of the others, and typed assets by the
/// references that balance records carry. All of it outlives a restart of the client.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/content/BundleLoader.h"
#include "core/plain/AssetData.h"
#include "engine/scene/Template.h"

namespace vx {

class AssetManager {
public:
    static Task<bool> Init() { return BundleLoader::Init(); }

    static bool IsAssetBundleLoaded(const std::string& bundleName);
    /// The job that loads the bundle into this manager, for the caller to start. It stops the background download,
    /// which the caller resumes. An unknown name gives a job that has failed.
    static Ref<BundleLoaderJob> LoadAssetBundle(const std::string& bundleName);
    static void AddAssetBundle(const Ref<Bundle>& bundle);

    /// The bundles that need no download.
    static std::vector<std::string> GetLocalAssetBundleNames();
    static Task<> LoadLocalAssetBundles();
    static std::vector<std::string> GetFirstLaunchAssetBundleNames();
    static Task<> LoadFirstLaunchAssetBundles();
    /// From 0 to 1, once a frame while those two run.
    static inline Event<float> OnLoadAssetBundleProgess;

    /// Fetches the missing on-demand bundles one by one. After a failure it rests until it is started again.
    static void StartBackgroundDownload();
    /// The bundle under way still arrives.
    static void StopBackgroundDownload();
    static void PauseBackgroundDownload();
    static void ResumeBackgroundDownload();
    /// Sets the pause flag on mobile data and clears it otherwise; starts and stops nothing.
    static void CheckWifiState();

    static inline bool BackgroundDownload_IsPaused = false;
    static inline bool BackgroundDownload_IsCompleted = false;
    /// In bytes: of all its bundles, of the one under way, and of those that have arrived.
    static inline std::int64_t BackgroundDownload_TotalSize = 0;
    static inline std::int64_t BackgroundDownload_ActualSize = 0;
    static inline std::int64_t BackgroundDownload_DownloadedSize = 0;
    /// Of the bundle under way, from 0 to 1.
    static float BackgroundDownload_ActualProgress();
    static inline Event<> OnBackgroundDownloadCompleted;

    /// T is an asset class, a component class or `SceneObject`; the last two come out of a template and are there to
    /// be instantiated. A reference without a name gives none. So does, with an error in the log, an asset that is
    /// missing, broken, of another type or in a bundle that is not loaded.
    template <class T>
    static Ref<T> LoadAsset(const AssetData& asset) {
        if constexpr (Asset<T>) {
            return Load(asset, typeid(T), T::Extension, [](const AssetFile& file) { return file.As<T>(); })
                .template As<T>();
        } else {
            return Load(asset, typeid(T), Template::Extension,
                        [](const AssetFile& file) -> Ref<Object> {
                            const Ref<SceneObject> object = TemplateObject(file);
                            if constexpr (std::is_same_v<T, SceneObject>)
                                return object;
                            else
                                return object ? object->template GetComponent<T>().template As<Object>() : nullptr;
                        })
                .template As<T>();
        }
    }

    /// Lets go of what was loaded from every bundle but the built-in one and the one named, unless it was last asked
    /// for within `kept`. What is in use lives on.
    static void ForgetLoadedAssets(const std::string& exceptBundle, AskedBetween kept = {});

private:
    static Ref<Object> Load(const AssetData& asset, const std::type_info& type, std::string_view extension,
                            const std::function<Ref<Object>(const AssetFile&)>& read);
    /// The template's root, or the object in it that the file's part names.
    static Ref<SceneObject> TemplateObject(const AssetFile& file);
};

}  // namespace vx
