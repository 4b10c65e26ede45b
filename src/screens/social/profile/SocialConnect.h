/// Linking the player's account to the social network.
#pragma once

#include "base/Task.h"

namespace vx {

/// Logs in, tells the server and, the first time, presents the reward. It ends quietly at the first step that fails.
Task<> ConnectSocialNetwork();

}  // namespace vx
