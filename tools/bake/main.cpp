/// vexmoor-bake: turns content/ into the game's bundles.

#include <sched.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <thread>

#include "base/Log.h"
#include "tools/bake/frame/Baker.h"

namespace {

/// The cores that the bake may run on, which may be fewer than the machine has.
unsigned UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0 && CPU_COUNT(&cores) > 0)
        return static_cast<unsigned>(CPU_COUNT(&cores));
    // hardware_concurrency may return 0 when the number is unknown, and a bake needs at least one
    // worker.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int main(int argc, char** argv) {
    vx::bake::BakeOptions options;
    // Set before parsing, so it stands unless --jobs is given.
    options.Workers = UsableCores();

    CLI::App app("Turns the sources in content/ into the game's bundles.");
    app.add_option("--project", options.Project, "The project's root folder")->required();
    app.add_option("--out", options.Out, "Where the bundles go")->required();
    app.add_option("--cache", options.Cache, "Where finished jobs are kept; VEXMOOR_BAKE_CACHE overrides it")
        ->required();
    app.add_option("--jobs", options.Workers, "How many jobs run at once")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    // Comes after parsing, which would otherwise overwrite it; --cache must be given even so.
    if (const char* shared = std::getenv("VEXMOOR_BAKE_CACHE")) options.Cache = shared;

    try {
        // Stages that need bundles read them from this folder, and the forked jobs inherit the
        // setting, so it comes before Bake.
        vx::Files::SetContentFolder(options.Out);
        return vx::bake::Bake(options, vx::bake::RegisteredStages()) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        // Failed jobs and plans come back as false; what arrives here ended the bake early, such
        // as a bundle that cannot be written.
        vx::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
