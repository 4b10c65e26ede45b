/// What a stage of the baker is written against. A stage lists jobs; a job reads its inputs and writes bundle entries.
///
///     void PlanSigns(Plan& plan) {
///         for (const Path& file : plan.List("signs", ".json"))
///             plan.Add(file.stem(), {file}, [file](Output& out) { out.Write(Resources, "signs/...", ...); });
///     }
///     const RegisterStage stage({.Name = "signs", .Code = {"tools/bake/signs"}, .MakePlan = PlanSigns});
///
/// A job is run again only when its inputs or its stage's code change, so it must name all that it reads and give the
/// same bytes each time. Each runs in a process of its own and may use statics freely; to fail, it throws. Planning
/// happens at every build and should take no time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Files.h"

namespace vx::bake {

/// The bundle of the built-in resources.
inline const std::string Resources = "resources";

class Output {
public:
    virtual ~Output() = default;

    virtual void Write(const std::string& bundle, const std::string& entry, ByteView bytes) = 0;
    void Write(const std::string& bundle, const std::string& entry, std::string_view text) {
        Write(bundle, entry, AsBytes(text));
    }

    /// Fails the bake unless some job writes the entry, to the given bundle or, when that is empty, to any.
    /// `neededBy` names the file and field that refer to it.
    virtual void Require(const std::string& bundle, const std::string& entry, const std::string& neededBy) = 0;

    /// Puts the bundle into `ondemand/`, from where it is delivered when a player needs it.
    virtual void DeliverOnDemand(const std::string& bundle) = 0;
};

struct Job {
    std::string Name;
    /// Files, or folders that stand for all the files in them.
    std::vector<Path> Inputs;
    std::function<void(Output&)> Run;
    /// The long jobs of a phase start before the others, in the order of their stages and plans, so that none of them
    /// starts last and runs on while the other cores have nothing left to do.
    bool Long = false;
};

class Plan {
public:
    explicit Plan(Path projectRoot) : project(std::move(projectRoot)) {}

    Path Project(const Path& relative) const { return project / relative; }
    Path Content(const Path& relative) const { return project / "content" / relative; }
    /// The files at any depth in a folder of content/, sorted; with an extension such as ".json", only those.
    std::vector<Path> List(const Path& contentFolder, std::string_view extension = "") const;

    void Add(std::string name, std::vector<Path> inputs, std::function<void(Output&)> run);
    /// A job of half a second or more, where most take a tenth or two.
    void AddLong(std::string name, std::vector<Path> inputs, std::function<void(Output&)> run);

    std::vector<Job> Jobs;

private:
    Path project;
};

struct Stage {
    std::string Name;
    /// The files and folders, from the project's root, of the code that decides what the jobs write.
    std::vector<Path> Code;
    std::function<void(Plan&)> MakePlan;
    /// Runs once the other stages' bundles stand in `Files::ContentFolder()`, and writes bundles of its own.
    bool NeedsBundles = false;
};

struct RegisterStage {
    explicit RegisterStage(Stage stage);
};

/// Sorted by name.
const std::vector<Stage>& RegisteredStages();

/// The files at any depth in a folder, sorted, or the file itself.
std::vector<Path> FilesAt(const Path& fileOrFolder);

}  // namespace vx::bake
