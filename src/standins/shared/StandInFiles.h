/// The stand-ins' own files. A stand-in always answers, so a file that cannot be read counts as absent and one that
/// cannot be written is only logged.
#pragma once

#include "base/Files.h"
#include "base/Json.h"

namespace vx::StandInFiles {

Path Folder();
/// Empty when there is none.
std::string ReadText(const Path& name);
/// Only the player's own account may read it.
void WriteText(const Path& name, std::string_view text);
/// Adds `{"time":…,"service":…,"call":…}` with these further members as one line of "reports.jsonl".
void Report(std::string_view service, std::string_view call,
            const std::vector<std::pair<std::string, std::string>>& details = {});
/// 64 hexadecimal digits that nobody can guess.
std::string NewSecret();

template <class Record>
Record Load(const Path& name) {
    try {
        return FromJson<Record>(ReadText(name));
    } catch (const JsonError&) {
        return {};
    }
}

template <class Record>
void Save(const Path& name, const Record& record) {
    WriteText(name, ToJson(record));
}

}  // namespace vx::StandInFiles
