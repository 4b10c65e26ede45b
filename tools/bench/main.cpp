/// vexmoor-bench [NAME...]: runs the named benchmarks, or all, and prints their figures.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "base/Log.h"
#include "base/Memory.h"
#include "tools/bench/frame/Bench.h"

namespace {

bool RunInOwnProcess(const std::function<void()>& run) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            run();
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& failure) {
            vx::Log::Exception(failure);
            _exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    vx::KeepFreedMemory();
    const auto& benches = vx::bench::RegisteredBenches();
    std::set<std::string> known;
    for (const auto& [name, run] : benches) known.insert(name);

    const std::set<std::string> wanted(argv + 1, argv + argc);
    if (!std::ranges::includes(known, wanted)) {
        fmt::print(stderr, "usage: vexmoor-bench [NAME...], with names from: {}\n", fmt::join(known, " "));
        return EXIT_FAILURE;
    }

    // Racing every world takes longer than all the rest, so it runs only when it is named.
    const std::set<std::string> onlyWhenNamed{"worlds"};
    int status = EXIT_SUCCESS;
    for (const auto& [name, run] : benches) {
        if (wanted.empty() ? onlyWhenNamed.contains(name) : !wanted.contains(name)) continue;
        if (RunInOwnProcess(run)) continue;
        vx::Log::Error("The benchmark \"{}\" failed", name);
        status = EXIT_FAILURE;
    }
    return status;
}
