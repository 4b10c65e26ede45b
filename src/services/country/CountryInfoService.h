/// Finds the player's country, once a process, from a geolocation service. The first valid record is kept for good.
#pragma once

#include <string>

#include "base/Task.h"

namespace vx::CountryInfoService {

/// The ISO 3166 three-letter code, or "---".
Task<std::string> GetCountryCode();
/// Two letters, or "--".
Task<std::string> GetContinentCode();

}  // namespace vx::CountryInfoService
