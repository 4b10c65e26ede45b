/// Runs a command of the system, for checking our formats against other tools.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

namespace vx::test {

/// What the command prints. Throws when it fails.
inline std::string Shell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot start: " + command);
    std::string output;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    if (pclose(pipe) != 0) throw std::runtime_error("Failed: " + command);
    return output;
}

}  // namespace vx::test
