#include "core/content/BundleLoaderJob.h"

#include <utility>

#include "base/Log.h"
#include "base/Scheduler.h"

namespace vx {

void BundleLoaderJob::Start() {
    if (!std::exchange(isStarted, true)) Run();
}

Ref<BundleLoaderJob> BundleLoaderJob::Failed(const std::string& bundleName) {
    const auto job = MakeRef<BundleLoaderJob>(bundleName);
    job->isStarted = true;
    job->Finish();
    return job;
}

Task<> BundleLoaderJob::Run() {
    co_await NextFrame();
    try {
        Bundle = co_await Load();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", FailureText(), error.what());
    }
    Finish();
}

void BundleLoaderJob::Finish() {
    IsDone = true;
    if (Bundle) {
        Progress = 1;
        OnLoadComplete.Raise(Bundle);
    } else {
        Error = FailureText();
        OnLoadFailed.Raise(Error);
    }
}

Task<Ref<Bundle>> BundleLoaderJobInstallTime::Load() {
    co_return vx::Bundle::Open(Files::ContentFolder() / (bundleName + ".zip"));
}

Task<Ref<Bundle>> BundleLoaderJobOnDemand::Load() {
    if (!delivery) return {};
    return delivery->Retrieve(bundleName, {this, [this](float progress) { Progress = progress; }});
}

}  // namespace vx
