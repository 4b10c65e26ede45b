/// The countries that a player or clan can name: "International", the continents, then ISO 3166-1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct CountryInfo {
    std::string Name;
    std::string Alpha2;
    std::string Alpha3;  ///< What is stored and exchanged.
    std::string Numeric;

    static const std::vector<CountryInfo>& Countries();
    /// Codes are compared exactly; an empty one is "International".
    static const CountryInfo* GetCountryInfo(std::string_view alpha3);
    static const CountryInfo* GetCountryInfo2(std::string_view alpha2);
    /// -1 for an unknown code.
    static int GetCountryInfoIndex(std::string_view alpha3);
};

}  // namespace vx
