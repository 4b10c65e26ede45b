/// Gives the player's profile and the services what they need from the layers above them.
#pragma once

namespace vx {

void PlugInNeeds();

}  // namespace vx
