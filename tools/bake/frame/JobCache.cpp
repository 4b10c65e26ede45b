/*
 * Stores the output of finished jobs on disk so that later bakes can skip them. A job's key hashes
 * its name, its stage's code and its inputs; Contains looks for that key, Run fills it through a
 * FolderOutput, and Read and EntryFile give back what was stored. A result is built in a draft
 * folder and renamed into place, so that no half-made one appears under a key.
 */
#include "tools/bake/frame/JobCache.h"

#include <unistd.h>

#include <fstream>

#include "base/Crypto.h"
#include "base/ScopeExit.h"

namespace vx::bake {
namespace {

namespace fs = std::filesystem;

constexpr auto UnusedFor = std::chrono::days(7);
constexpr const char* IndexFile = "index.json";

class FolderOutput : public Output {
public:
    explicit FolderOutput(Path target) : folder(std::move(target)) {}

    void Write(const std::string& bundle, const std::string& entry, ByteView bytes) override {
        // Named by its place in Result.Written, where EntryFile looks for it: the third entry goes
        // to "2".
        const Path file = folder / std::to_string(Result.Written.size());
        if (!(std::ofstream(file, std::ios::binary) << AsText(bytes) << std::flush))
            throw FileError(file, "cannot be written");
        Result.Written.push_back({bundle, entry});
    }
    void Require(const std::string& bundle, const std::string& entry, const std::string& neededBy) override {
        Result.Required.push_back({bundle, entry, neededBy});
    }
    void DeliverOnDemand(const std::string& bundle) override { Result.OnDemand.push_back(bundle); }

    JobResult Result;

private:
    Path folder;
};

std::string Hash(ByteView bytes) {
    return ToHex(Crypto::Sha256(bytes));
}

}  // namespace

JobCache::JobCache(Path cacheFolder, Path projectRoot)
    : folder(std::move(cacheFolder)), project(std::move(projectRoot)) {
    create_directories(folder);
}

const std::string& JobCache::HashOf(const Path& fileOrFolder) {
    if (const auto known = hashes.find(fileOrFolder); known != hashes.end()) return known->second;
    std::string listing;
    for (const Path& file : FilesAt(fileOrFolder)) {
        // Project files are listed by relative path, so checkouts in different places can share
        // one cache.
        const bool isOurs = file.native().starts_with(project.native());
        listing += (isOurs ? file.lexically_relative(project) : file).string() + Hash(Files::ReadBytes(file));
    }
    return hashes[fileOrFolder] = Hash(AsBytes(listing));
}

std::string JobCache::KeyOf(const Stage& stage, const Job& job) {
    std::string identity = stage.Name + "/" + job.Name;
    for (const Path& code : stage.Code) identity += HashOf(project / code);
    for (const Path& input : job.Inputs) identity += HashOf(input);
    return Hash(AsBytes(identity));
}

bool JobCache::Contains(const std::string& key) const {
    return exists(folder / key / IndexFile);
}

void JobCache::Run(const Job& job, const std::string& key) const {
    // The process id keeps two bakes that run the same job out of each other's draft.
    const Path draft = folder / fmt::format("{}.{}", key, getpid());
    create_directories(draft);
    std::error_code ignored;
    // After a successful rename this finds nothing to remove; when the job throws, it clears away
    // the partial output.
    const ScopeExit cleanUp = [&] { remove_all(draft, ignored); };
    FolderOutput output(draft);
    job.Run(output);
    Files::Write(draft / IndexFile, ToJson(output.Result));
    // Fails only when another bake that shares the cache was quicker, with the same result.
    rename(draft, folder / key, ignored);
}

JobResult JobCache::Read(const std::string& key) const {
    // Renews the time that Prune goes by. It throws if the key has no folder, so Contains must be
    // asked first.
    last_write_time(folder / key, fs::file_time_type::clock::now());
    const Path index = folder / key / IndexFile;
    return FromJson<JobResult>(Files::ReadText(index), index);
}

Path JobCache::EntryFile(const std::string& key, size_t index) const {
    return folder / key / std::to_string(index);
}

void JobCache::Prune() const {
    std::error_code gone;
    for (const auto& job : fs::directory_iterator(folder)) {
        // Another bake may remove the folder meanwhile; the error code then makes the loop pass it
        // over. Drafts left by killed jobs fall under the same age test.
        const auto lastUse = job.last_write_time(gone);
        if (!gone && lastUse < fs::file_time_type::clock::now() - UnusedFor) remove_all(job.path(), gone);
    }
}

}  // namespace vx::bake
