/*
 * Keeps typed values in one map in memory and mirrors it to a JSON file with a section for each
 * type. Open fills the map; the getters read only the map. Each setter or deletion goes through
 * AfterChange, which marks the store unsaved if something really changed and then calls Save,
 * which writes the whole file anew. After a failed write the mark stays, so the next call tries
 * again, even one that changes nothing.
 */
#include "base/Preferences.h"

#include <map>
#include <utility>
#include <variant>

#include "base/Json.h"
#include "base/Log.h"
#include "base/ProcessWide.h"
#include "base/Text.h"

namespace vx::Preferences {
namespace {

using Value = std::variant<std::string, int, float>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    Path File;
    Values Entries;
    bool IsUnsaved = false;
    bool IsFailing = false;
} store;
// A process-wide reset puts back an empty store with no file, so changes after it stay in memory
// until Open is called again.
[[maybe_unused]] const bool isKept = ProcessWide::Kept(store);

template <class T>
void ReadSection(const JsonView& section, Values& values) {
    // The sections share one map, so a key found in two of them keeps the value read last.
    for (const auto& [key, json] : section.Members()) values[std::string(key)] = json.As<T>();
}

Values Parse(std::string_view contents, const Path& file) {
    const JsonDocument document(contents, file.string());
    Values values;
    ReadSection<std::string>(document.Root()["Strings"], values);
    ReadSection<int>(document.Root()["Ints"], values);
    ReadSection<float>(document.Root()["Floats"], values);
    return values;
}

template <class T>
void WriteSection(JsonWriter& out, std::string_view name) {
    out.Key(name);
    out.BeginObject();
    for (const auto& [key, value] : store.Entries)
        if (const T* typed = std::get_if<T>(&value)) out.Member(key, *typed);
    out.EndObject();
}

std::string Serialise() {
    JsonWriter out;
    out.BeginObject();
    WriteSection<std::string>(out, "Strings");
    WriteSection<int>(out, "Ints");
    WriteSection<float>(out, "Floats");
    out.EndObject();
    return out.Text() + '\n';
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = store.Entries.find(key);
    // Types are not converted: an int 5 read as a float gives the fallback.
    const T* typed = found == store.Entries.end() ? nullptr : std::get_if<T>(&found->second);
    return typed ? *typed : fallback;
}

void AfterChange(bool hasChanged) {
    store.IsUnsaved |= hasChanged;
    Save();
}

void Set(std::string_view key, Value value) {
    const auto [entry, isNew] = store.Entries.try_emplace(std::string(key), value);
    // A new key already holds the value, so the comparison finds no difference and isNew has to
    // report the change. Setting 3 over 3 is no change, but int 1 over float 1 is, because
    // variants of different types are unequal.
    AfterChange(std::exchange(entry->second, value) != value || isNew);
}

}  // namespace

std::optional<Path> Open(const Path& file) {
    const auto contents = Files::ReadTextIfPresent(file);
    try {
        // Parse runs before the assignment, so a damaged file never leaves the store half filled.
        store = {file, contents ? Parse(*contents, file) : Values{}};
        return std::nullopt;
    } catch (const JsonError& error) {
        Path kept = Files::SetAside(file);
        Log::Error("The preferences are damaged ({}) and start afresh. The old file is {}.", error.what(),
                   kept.string());
        // Names the file again, since the failed assignment did not; later changes then create it
        // afresh.
        store = {file};
        return kept;
    }
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

bool HasKey(std::string_view key) {
    return store.Entries.contains(key);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, text::RepairUtf8(value));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    AfterChange(store.Entries.erase(std::string(key)) > 0);
}

void DeleteAll() {
    AfterChange(!std::exchange(store.Entries, {}).empty());
}

bool Save() {
    if (!store.IsUnsaved || store.File.empty()) return true;
    try {
        Files::Write(store.File, Serialise(), Files::Access::OwnerOnly);
        // Clearing IsFailing lets the next run of failures be logged once more.
        store.IsUnsaved = store.IsFailing = false;
        return true;
    } catch (const FileError& error) {
        // Logged once, because errors are themselves kept in this store.
        if (!std::exchange(store.IsFailing, true)) Log::Error("The preferences were not saved: {}", error.what());
        return false;
    }
}

}  // namespace vx::Preferences
