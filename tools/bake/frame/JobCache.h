/// Finished jobs on disk, each in a folder named by the hash of everything that went into it.
#pragma once

#include <map>

#include "base/Json.h"
#include "tools/bake/frame/Stage.h"

namespace vx::bake {

/// An entry that a job wrote or requires.
struct EntryName {
    std::string Bundle;
    std::string Entry;
    std::string NeededBy;
};
BOOST_DESCRIBE_STRUCT(EntryName, (), (Bundle, Entry, NeededBy))

struct JobResult {
    /// The bytes of entry i are in `JobCache::EntryFile(key, i)`.
    std::vector<EntryName> Written;
    std::vector<EntryName> Required;
    std::vector<std::string> OnDemand;
};
BOOST_DESCRIBE_STRUCT(JobResult, (), (Written, Required, OnDemand))

class JobCache {
public:
    JobCache(Path cacheFolder, Path projectRoot);

    std::string KeyOf(const Stage& stage, const Job& job);
    bool Contains(const std::string& key) const;
    /// Runs the job and keeps what it makes; a job that fails or is killed leaves nothing under its key.
    void Run(const Job& job, const std::string& key) const;
    JobResult Read(const std::string& key) const;
    Path EntryFile(const std::string& key, size_t index) const;

    /// Removes the jobs that no bake has read for a week.
    void Prune() const;

private:
    const std::string& HashOf(const Path& fileOrFolder);

    Path folder;
    Path project;
    std::map<Path, std::string> hashes;
};

}  // namespace vx::bake
