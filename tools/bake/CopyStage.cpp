/// The stage for the files that the game reads as they are written: templates, materials, shaders.

#include "tools/bake/frame/Stage.h"

namespace vx::bake {
namespace {

bool IsSourceOfAnotherStage(const Path& file) {
    const Path extension = file.extension();
    return extension == ".json" || extension == ".csv" || extension == ".svg" || extension == ".md";
}

void PlanCopies(Plan& plan) {
    std::vector<Path> files = plan.List("");
    std::erase_if(files, IsSourceOfAnotherStage);
    for (const Path& recipe : plan.List("sounds")) std::erase(files, recipe);
    for (const Path& fixture : plan.List("worlds/fixtures")) std::erase(files, fixture);
    plan.Add("files", files, [files, root = plan.Content("")](Output& out) {
        for (const Path& file : files) out.Write(Resources, file.lexically_relative(root), Files::ReadBytes(file));
    });
}

const RegisterStage stage({.Name = "copy", .Code = {"tools/bake/CopyStage.cpp"}, .MakePlan = PlanCopies});

}  // namespace
}  // namespace vx::bake
