/*
 * Bakes in two passes: first the stages that need no bundles, then those that read what the first
 * pass packed. In each pass the parent process plans the jobs, forks a child for each one that the
 * cache lacks, and gathers the results in plan order. A child works on its own copy of memory, so
 * its output comes back through the cache folder. The gathered entries add up over both passes,
 * and references are checked once both are done.
 */
#include "tools/bake/frame/Baker.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <mutex>
#include <set>
#include <thread>

#include "base/Log.h"
#include "tools/bake/frame/BundleFile.h"
#include "tools/bake/frame/JobCache.h"

namespace vx::bake {
namespace {

struct PlannedJob {
    std::string Title;
    std::string Key;
    Job Work;
};

class Baker {
public:
    explicit Baker(const BakeOptions& given) : options(given), cache(given.Cache, given.Project) {}

    bool Bake(const std::vector<Stage>& stages) {
        for (const bool needsBundles : {false, true}) {
            const std::vector<PlannedJob> jobs = PlanJobs(stages, needsBundles);
            RunMissing(jobs);
            for (const PlannedJob& job : jobs)
                if (cache.Contains(job.Key)) Collect(job);
            WriteBundles();
            // The later stages read the bundles just written, so they are not run on incomplete
            // ones. Returning here also keeps RemoveStaleBundles from deleting the bundle of a job
            // that merely failed.
            if (failed) return false;
        }
        CheckReferences();
        RemoveStaleBundles();
        cache.Prune();
        return !failed;
    }

private:
    void Fail(const std::string& problem) {
        Log::Error("{}", problem);
        failed = true;
    }

    std::vector<PlannedJob> PlanJobs(const std::vector<Stage>& stages, bool needsBundles) {
        std::vector<PlannedJob> jobs;
        for (const Stage& stage : stages) {
            if (stage.NeedsBundles != needsBundles) continue;
            try {
                Plan plan(options.Project);
                stage.MakePlan(plan);
                for (const Job& job : plan.Jobs)
                    jobs.push_back({stage.Name + "/" + job.Name, cache.KeyOf(stage, job), job});
            } catch (const std::exception& failure) {
                Fail(stage.Name + ": " + failure.what());
            }
        }
        return jobs;
    }

    void RunMissing(const std::vector<PlannedJob>& jobs) {
        std::vector<const PlannedJob*> missing;
        for (const PlannedJob& job : jobs)
            if (!cache.Contains(job.Key)) missing.push_back(&job);
        // Stable, so both groups keep plan order: of a, B, c, D with B and D long, the order
        // becomes B, D, a, c. The pointers refer into `jobs`, which stays unchanged meanwhile.
        std::ranges::stable_partition(missing, [](const PlannedJob* job) { return job->Work.Long; });
        for (const PlannedJob* job : missing) {
            if (running.size() >= options.Workers) AwaitOne();
            // The threads of WriteBundles are joined before it returns, so none of them is alive
            // here. A fork copies only the calling thread, and a lock held by another would stay
            // locked in the child.
            const pid_t child = fork();
            if (child < 0) throw std::system_error(errno, std::generic_category(), "A job cannot be started");
            // _exit ends the child without running the exit handlers or flushing the stdio buffers
            // that it inherited.
            if (child == 0) _exit(RunInChild(*job));
            running[child] = job->Title;
        }
        while (!running.empty()) AwaitOne();
    }

    int RunInChild(const PlannedJob& job) const {
        try {
            cache.Run(job.Work, job.Key);
            return EXIT_SUCCESS;
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
            return EXIT_FAILURE;
        }
    }

    void AwaitOne() {
        int status = 0;
        // Takes whichever child ended first off the list, which frees its place. An unknown
        // process, or -1 when there is no child, gives an empty handle and is ignored.
        const auto job = running.extract(wait(&status));
        if (!job || status == 0) return;
        Fail(job.mapped() + " was not baked" +
             (WIFSIGNALED(status) ? std::string(": ") + strsignal(WTERMSIG(status)) : ""));
    }

    void Collect(const PlannedJob& job) {
        const JobResult result = cache.Read(job.Key);
        for (size_t i = 0; i < result.Written.size(); ++i) {
            const EntryName& name = result.Written[i];
            // The first job in plan order keeps a contested entry, since emplace leaves an
            // existing one alone. The index i ties the name to the file that the job wrote for it.
            if (!bundles[name.Bundle].emplace(name.Entry, cache.EntryFile(job.Key, i)).second)
                Fail(fmt::format("{} writes {} to {}, which has it already", job.Title, name.Entry, name.Bundle));
        }
        required.insert(required.end(), result.Required.begin(), result.Required.end());
        onDemand.insert(result.OnDemand.begin(), result.OnDemand.end());
    }

    /// Side by side, since each is a file of its own; the first failure is thrown once all have ended.
    void WriteBundles() const {
        std::vector<std::pair<Path, const std::map<std::string, Path>*>> pending;
        for (const auto& [name, entries] : bundles) {
            pending.emplace_back(FileOf(name), &entries);
            create_directories(pending.back().first.parent_path());
        }
        std::atomic<size_t> next = 0;
        std::mutex mutex;
        std::exception_ptr failure;
        const auto writeTheNext = [&] {
            for (size_t index = next++; index < pending.size(); index = next++) {
                try {
                    WriteBundle(pending[index].first, *pending[index].second, options.Workers);
                } catch (...) {
                    const std::scoped_lock lock(mutex);
                    if (!failure) failure = std::current_exception();
                }
            }
        };
        {
            std::vector<std::jthread> writers;
            for (size_t i = 0; i < std::min<size_t>(options.Workers, pending.size()); ++i)
                writers.emplace_back(writeTheNext);
        }
        // The writers were joined when the block above closed, so `failure` can be read without
        // the lock.
        if (failure) std::rethrow_exception(failure);
    }

    Path FileOf(const std::string& bundle) const {
        return (onDemand.contains(bundle) ? options.Out / "ondemand" : options.Out) / (bundle + ".zip");
    }

    // Runs after both passes, as an entry may be required before the stage that writes it has run.
    void CheckReferences() {
        for (const EntryName& name : required) {
            const bool found = std::ranges::any_of(bundles, [&](const auto& bundle) {
                return (name.Bundle.empty() || name.Bundle == bundle.first) && bundle.second.contains(name.Entry);
            });
            if (!found) Fail(fmt::format("{}: nothing makes {}:{}", name.NeededBy, name.Bundle, name.Entry));
        }
    }

    void RemoveStaleBundles() const {
        // The second test catches a bundle that has moved: once "town" is on demand,
        // ondemand/town.zip stays and the town.zip beside that folder goes.
        for (const Path& file : FilesAt(options.Out))
            if (file.extension() == ".zip" && (!bundles.contains(file.stem()) || file != FileOf(file.stem())))
                remove(file);
    }

    BakeOptions options;
    JobCache cache;
    std::map<pid_t, std::string> running;
    std::map<std::string, std::map<std::string, Path>> bundles;
    std::vector<EntryName> required;
    std::set<std::string> onDemand;
    bool failed = false;
};

}  // namespace

bool Bake(const BakeOptions& options, const std::vector<Stage>& stages) {
    return Baker(options).Bake(stages);
}

}  // namespace vx::bake
