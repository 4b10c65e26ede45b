/// The settings of the build: addresses, keys and the like. Their names and values stand in content/settings.json;
/// the player's own file overrides those, and code overrides both. They may be read from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Files.h"

namespace vx::Settings {

/// A name that the build does not have, or a value of another type, is a mistake in the code: std::logic_error.
std::string Get(std::string_view name);
std::int64_t GetInt(std::string_view name);
bool GetBool(std::string_view name);

/// For this run only. A number or a switch is given as its text.
void Set(std::string_view name, std::string value);

/// Applies the player's file, if there is one. Bad JSON, an unknown name or a value of the wrong type applies nothing
/// and throws a JsonError that names the file and the place.
void LoadPlayerFile(const Path& file = Files::ConfigFolder() / "settings.json");

}  // namespace vx::Settings
