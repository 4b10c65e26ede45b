/// vexmoor-bake: turns content/ into the game's bundles.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <thread>

#include "base/Log.h"
#include "tools/bake/frame/Baker.h"

int main(int argc, char** argv) {
    vx::bake::BakeOptions options;
    options.Workers = std::max(1u, std::thread::hardware_concurrency());

    CLI::App app("Turns the sources in content/ into the game's bundles.");
    app.add_option("--project", options.Project, "The project's root folder")->required();
    app.add_option("--out", options.Out, "Where the bundles go")->required();
    app.add_option("--cache", options.Cache, "Where finished jobs are kept; VEXMOOR_BAKE_CACHE overrides it")
        ->required();
    app.add_option("--jobs", options.Workers, "How many jobs run at once")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    if (const char* shared = std::getenv("VEXMOOR_BAKE_CACHE")) options.Cache = shared;

    try {
        vx::Files::SetContentFolder(options.Out);
        return vx::bake::Bake(options, vx::bake::RegisteredStages()) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        vx::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
