/// The answers of the outside web services for which the local server stands in.
#pragma once

#include <string>
#include <string_view>

namespace vx::backend {

/// The geolocation service's record of the country with that three-letter code. It is invalid for an unknown one.
std::string CountryRecord(std::string_view alpha3);

/// A PNG of 120 by 120 pixels: a helmeted driver, in colours that follow from the id.
std::string ProfilePicture(std::string_view socialId);

}  // namespace vx::backend
