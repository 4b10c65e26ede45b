/*
 * Keeps the list of benchmarks and does their timing, statistics and printing. RegisterBench
 * objects fill the list as the program starts, and main reads it afterwards. Medians are built
 * from SecondsOf samples passed to Percentile.
 */
#include "tools/bench/frame/Bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vx::bench {
namespace {

std::multimap<std::string, std::function<void()>>& Benches() {
    // Created on first use, since registrations in other source files may run before this file's
    // own globals exist.
    static std::multimap<std::string, std::function<void()>> benches;
    return benches;
}

}  // namespace

RegisterBench::RegisterBench(const std::string& name, std::function<void()> run) {
    Benches().emplace(name, std::move(run));
}

const std::multimap<std::string, std::function<void()>>& RegisteredBenches() {
    return Benches();
}

void Report(const std::string& name, double value, const std::string& unit) {
    const bool isWhole = value >= 100 || value == std::floor(value);
    fmt::print("{} {:.{}f} {}\n", name, value, isWhole ? 0 : 2, unit);
    // A benchmark's process leaves through _exit, which would drop buffered output.
    std::fflush(stdout);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MedianSecondsOf(int runs, const std::function<void()>& work) {
    std::vector<double> samples(runs);
    std::ranges::generate(samples, [&] { return SecondsOf(work); });
    return Percentile(samples, 0.5);
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the nearest rank without interpolating: half of 5 samples is ceil(2.5) = 3, the third
    // smallest. Share 0 gives the smallest, and an empty list makes at() throw.
    return samples.at(static_cast<size_t>(std::max(1.0, std::ceil(share * static_cast<double>(samples.size())))) - 1);
}

}  // namespace vx::bench
