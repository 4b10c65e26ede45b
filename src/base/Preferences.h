/// The device's preference store: texts, integers and floats under text keys. Every change is on the disk when its
/// call returns, and a kill or a full disk at any moment leaves the old contents or the new. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Files.h"

namespace vx::Preferences {

/// Takes the store from a file, which need not exist yet; until this call it lives in memory alone. A damaged file is
/// logged and kept under another name, which is the result, and the store starts empty. A file that cannot be read at
/// all throws FileError.
[[nodiscard]] std::optional<Path> Open(const Path& file = Files::DataFolder() / "preferences.json");

/// A key that is missing, or holds another type, gives the fallback.
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool HasKey(std::string_view key);

/// A change that cannot be written is logged, holds for this run and goes to the disk with the next one that can.
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Tries again to write what could not be written; true when the file is up to date.
bool Save();

}  // namespace vx::Preferences
