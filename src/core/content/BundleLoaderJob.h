/// The loading of one content bundle, from the content folder or through the store.
#pragma once

#include <string>

#include "base/Event.h"
#include "core/content/AssetDelivery.h"

namespace vx {

/// A job runs once and ends with exactly one of its two events, no sooner than the frame after `Start`.
class BundleLoaderJob : public Object {
public:
    explicit BundleLoaderJob(std::string bundleName) : bundleName(std::move(bundleName)) {}

    /// Does nothing the second time.
    void Start();
    /// A load cannot be broken off: the bundle still arrives.
    void Cancel() {}
    /// A job that has failed before it began, for a bundle that does not exist.
    static Ref<BundleLoaderJob> Failed(const std::string& bundleName);

    Event<const Ref<vx::Bundle>&> OnLoadComplete;
    Event<const std::string&> OnLoadFailed;
    float Progress = 0;
    /// Empty unless the job has failed.
    std::string Error;
    Ref<vx::Bundle> Bundle;
    bool IsDone = false;

protected:
    /// Empty on failure.
    virtual Task<Ref<vx::Bundle>> Load() { return {}; }
    std::string FailureText() const { return "Bundle: " + bundleName + " load failed"; }

    const std::string bundleName;

private:
    Task<> Run();
    void Finish();

    bool isStarted = false;
};

class BundleLoaderJobInstallTime final : public BundleLoaderJob {
public:
    using BundleLoaderJob::BundleLoaderJob;

private:
    Task<Ref<vx::Bundle>> Load() override;
};

class BundleLoaderJobOnDemand final : public BundleLoaderJob {
public:
    BundleLoaderJobOnDemand(std::string bundleName, Ref<AssetDelivery> delivery)
        : BundleLoaderJob(std::move(bundleName)), delivery(std::move(delivery)) {}

private:
    Task<Ref<vx::Bundle>> Load() override;

    Ref<AssetDelivery> delivery;
};

}  // namespace vx
