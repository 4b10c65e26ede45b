/// What proves to the game server that a command comes from this installation; user ids alone are public.
///
/// The secret is the only key to the player's account, so it is kept twice: enciphered in the preferences, and in a
/// file of its own beside them, each copy with its check value. A copy that is lost or damaged is mended from the other
/// at start; only when neither can be read does the installation begin again with a new secret, and so a new account.
#pragma once

#include <string>
#include <vector>

#include "base/Files.h"

namespace vx {

/// 256 random bits in hexadecimal, from the preferences; made there on first use. Never log it.
std::string GetInstallationSecret();

/// Reads both copies at start, mends the one that is lost or damaged from the other, and makes the secret on a first
/// start. When both read but differ, the preferences' stands and the file's is set aside as "FILE.differing-N" before
/// it is written anew. `setAsidePreferences` is the damaged preference file that the store has just set aside, if any.
/// Gives the files that may hold the earlier secret when a new one had to be made in its place; none when the old one
/// stands or there was none. A copy that cannot be written is logged and written at the next start.
std::vector<Path> KeepInstallationSecret(const std::optional<Path>& setAsidePreferences);

/// Where the second copy lies, in the data folder.
Path InstallationSecretFile();

}  // namespace vx
