/// vexmoor-sheets SUBJECT... FOLDER draws contact sheets of the baked content, with no display.

#include <fmt/format.h>
#include <span>

#include "base/Clock.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "race/autopilot/StandaloneRace.h"
#include "tools/sheets/Sheet.h"

namespace vx::sheets {
namespace {

int Run(std::span<const std::string> arguments) {
    const auto& known = RegisterSubject::All();
    // The last argument is the folder. With none at all, max keeps the unsigned size from
    // wrapping, and the list of subjects is empty.
    const auto subjects = arguments.first(std::max<size_t>(arguments.size(), 1) - 1);
    // All names are checked before the content loads, so a mistyped one draws nothing.
    if (subjects.empty() || !std::ranges::all_of(subjects, [&](const auto& name) { return known.contains(name); })) {
        fmt::print(stderr, "Usage: vexmoor-sheets SUBJECT... FOLDER\nSubjects:");
        for (const auto& [name, draw] : known) fmt::print(stderr, " {}", name);
        fmt::print(stderr, "\n");
        return 2;
    }
    // Set before anything loads or runs, so that time starts from the same value in each run.
    Clock::UseVirtual(DateTime());
    LoadRaceContent();
    for (const std::string& subject : subjects) {
        // Loaded anew for each subject, so that one does not start in the scene of another.
        Scenes::Load("Empty");
        known.at(subject)(arguments.back());
    }
    Loop::Shutdown();
    return 0;
}

}  // namespace
}  // namespace vx::sheets

int main(int argc, char** argv) {
    try {
        return vx::sheets::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
