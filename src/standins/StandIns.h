/// The simulated providers behind the game's services. Nothing leaves the machine and no money is involved.
#pragma once

#include <string_view>

namespace vx::StandIns {

/// Puts one into each provider slot of `ServiceNeeds`; further calls change nothing until `ProcessWide::Reset`, after
/// which the next call puts new ones in. They keep their files in "standins" in the data folder.
void Install();

/// Makes one misbehave from now on, as in ("ads", "no-fill"); the mode "working" ends it. Installs them if need be.
/// Throws `std::invalid_argument`, listing the choices, for an unknown service or mode.
void SetMode(std::string_view service, std::string_view mode);

}  // namespace vx::StandIns
