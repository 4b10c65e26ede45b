/// What a benchmark is written against: `const RegisterBench bench("data", [] { Report("data_load_ms", ..., "ms"); });`
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vx::bench {

/// Each benchmark runs in a process of its own; to fail, it throws.
struct RegisterBench {
    RegisterBench(const std::string& name, std::function<void()> run);
};

/// Several may share a name, and then run together under it.
const std::multimap<std::string, std::function<void()>>& RegisteredBenches();

/// Prints one `name value unit` line.
void Report(const std::string& name, double value, const std::string& unit);

/// By the system's clock, whatever the game's does.
double SecondsOf(const std::function<void()>& work);
double MedianSecondsOf(int runs, const std::function<void()>& work);

/// The sample that the given share (0 to 1) of all does not exceed.
double Percentile(std::vector<double> samples, double share);

}  // namespace vx::bench
