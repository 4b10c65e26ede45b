/*
 * Builds one table of settings from JSON compiled into the program, on first use, and answers
 * lookups from it under a single mutex. An entry holds its value as text, once from a file and
 * optionally once from code, and the code's text wins. The typed getters parse a copy of that text
 * after the lock is released.
 */
#include "base/Settings.h"

#include <map>
#include <mutex>
#include <optional>

#include "base/Json.h"
#include "base/ProcessWide.h"
#include "base/Text.h"

namespace vx::Settings {
namespace {

constexpr std::string_view BuildSettings =
#include "BuildSettings.inc"
    ;

enum class Kind { Text, Number, Switch };

struct Setting {
    Kind Type;
    std::string FromFile;
    // Optional, so that an empty string set by code still counts as set.
    std::optional<std::string> FromCode;
};

using Table = std::map<std::string, Setting, std::less<>>;

std::mutex mutex;

// A switch becomes exactly "true" or "false", the two words that GetBool accepts.
std::string ReadValue(const JsonView& json, Kind kind) {
    if (kind == Kind::Number) return std::to_string(json.AsInt());
    if (kind == Kind::Switch) return json.AsBool() ? "true" : "false";
    return json.AsString();
}

Table ReadBuildSettings() {
    const JsonDocument document(BuildSettings, "content/settings.json", JsonMode::Strict);
    Table table;
    for (const auto& [name, json] : document.Root().Members()) {
        const Kind kind = json.IsNumber() ? Kind::Number : json.IsBool() ? Kind::Switch : Kind::Text;
        table.emplace(name, Setting{kind, ReadValue(json, kind)});
    }
    return table;
}

// Call it with the mutex held, as the returned reference is to the shared table. A reset rebuilds
// the table in place, which drops the player's values and those set by code.
Table& All() {
    static Table table = ReadBuildSettings();
    [[maybe_unused]] static const bool isKept = ProcessWide::OnReset([] {
        const std::scoped_lock lock(mutex);
        table = ReadBuildSettings();
    });
    return table;
}

Setting& Named(std::string_view name) {
    const auto found = All().find(name);
    if (found == All().end()) throw std::logic_error(fmt::format("content/settings.json has no \"{}\"", name));
    return found->second;
}

}  // namespace

std::string Get(std::string_view name) {
    const std::scoped_lock lock(mutex);
    const Setting& setting = Named(name);
    return setting.FromCode.value_or(setting.FromFile);
}

std::int64_t GetInt(std::string_view name) {
    if (const auto number = text::Parse<std::int64_t>(Get(name))) return *number;
    throw std::logic_error(fmt::format("The setting \"{}\" is not a whole number", name));
}

bool GetBool(std::string_view name) {
    const std::string value = Get(name);
    if (value == "true" || value == "false") return value == "true";
    throw std::logic_error(fmt::format("The setting \"{}\" is not true or false", name));
}

void Set(std::string_view name, std::string value) {
    const std::scoped_lock lock(mutex);
    Named(name).FromCode = std::move(value);
}

void LoadPlayerFile(const Path& file) {
    const auto contents = Files::ReadTextIfPresent(file);
    if (!contents) return;
    const JsonDocument document(*contents, file.string(), JsonMode::Strict);

    const std::scoped_lock lock(mutex);
    // Changes go to a copy, so an exception halfway leaves the table as it was. The copy carries
    // FromCode along, so values set by code still win afterwards.
    Table changed = All();
    for (const auto& [name, json] : document.Root().Members()) {
        const auto found = changed.find(name);
        if (found == changed.end()) json.Fail("there is no such setting");
        found->second.FromFile = ReadValue(json, found->second.Type);
    }
    All() = std::move(changed);
}

}  // namespace vx::Settings
