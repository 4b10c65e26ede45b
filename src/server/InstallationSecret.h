/// What proves to the game server that a command comes from this installation; user ids alone are public.
#pragma once

#include <string>

namespace vx {

/// 256 random bits in hexadecimal, made on first use and kept in the enciphered preferences. Never log it.
std::string GetInstallationSecret();

}  // namespace vx
