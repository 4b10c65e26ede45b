/*
 * Keeps the registry of stages and the file listing on which plans and cache keys rest.
 * RegisterStage objects fill the registry, and the bake reads it through RegisteredStages.
 */
#include "tools/bake/frame/Stage.h"

#include <algorithm>

namespace vx::bake {
namespace {

std::vector<Stage>& Stages() {
    // Built on first use, so a static RegisterStage elsewhere can register whatever the order in
    // which statics are set up.
    static std::vector<Stage> stages;
    return stages;
}

}  // namespace

std::vector<Path> FilesAt(const Path& fileOrFolder) {
    if (is_regular_file(fileOrFolder)) return {fileOrFolder};
    std::vector<Path> files;
    if (is_directory(fileOrFolder))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(fileOrFolder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no set order, and cache keys and job order must not vary with it.
    std::ranges::sort(files);
    return files;
}

std::vector<Path> Plan::List(const Path& contentFolder, std::string_view extension) const {
    std::vector<Path> files = FilesAt(Content(contentFolder));
    std::erase_if(files, [&](const Path& file) { return !file.native().ends_with(extension); });
    return files;
}

void Plan::Add(std::string name, std::vector<Path> inputs, std::function<void(Output&)> run) {
    Jobs.push_back({std::move(name), std::move(inputs), std::move(run)});
}

void Plan::AddLong(std::string name, std::vector<Path> inputs, std::function<void(Output&)> run) {
    Add(std::move(name), std::move(inputs), std::move(run));
    Jobs.back().Long = true;
}

RegisterStage::RegisterStage(Stage stage) {
    // Inserting in place keeps the list sorted whatever order the stages register in.
    const auto place = std::ranges::upper_bound(Stages(), stage.Name, {}, &Stage::Name);
    Stages().insert(place, std::move(stage));
}

const std::vector<Stage>& RegisteredStages() {
    return Stages();
}

}  // namespace vx::bake
