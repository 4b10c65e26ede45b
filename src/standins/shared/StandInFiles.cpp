#include "standins/shared/StandInFiles.h"

#include <fstream>

#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Log.h"

namespace vx::StandInFiles {
namespace {

/// Beyond this the reports start afresh, with the last file kept beside them.
constexpr uintmax_t MaxReportsSize = 1 << 20;
constexpr size_t SecretSize = 32;

}  // namespace

Path Folder() {
    return Files::DataFolder() / "standins";
}

std::string ReadText(const Path& name) {
    try {
        return Files::ReadTextIfPresent(Folder() / name).value_or("");
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        return {};
    }
}

void WriteText(const Path& name, std::string_view text) {
    try {
        Files::Write(Folder() / name, text, Files::Access::OwnerOnly);
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
}

void Report(std::string_view service, std::string_view call,
            const std::vector<std::pair<std::string, std::string>>& details) {
    JsonWriter line;
    line.BeginObject();
    line.Member("time", Clock::UtcNow());
    line.Member("service", service);
    line.Member("call", call);
    for (const auto& [name, value] : details) line.Member(name, value);
    line.EndObject();

    const Path file = Folder() / "reports.jsonl";
    std::error_code failure;
    std::filesystem::create_directories(Folder(), failure);
    if (std::filesystem::file_size(file, failure) > MaxReportsSize && !failure)
        std::filesystem::rename(file, Folder() / "reports.old.jsonl", failure);
    if (!(std::ofstream(file, std::ios::app) << line.Text() << '\n' << std::flush))
        Log::Warning("{}: cannot be written", file.string());
}

std::string NewSecret() {
    return ToHex(Crypto::RandomBytes(SecretSize));
}

}  // namespace vx::StandInFiles
