/// A service that delivers the game server's push messages to this device.
#pragma once

#include <string>

#include "base/Enum.h"
#include "base/Task.h"

namespace vx {

VX_ENUM(DependencyStatus, Available, Unavailable);

/// A request that fails ends its task with an exception.
class PushService {
public:
    virtual ~PushService() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual Task<> RequestPermission() = 0;
    virtual Task<std::string> GetToken() = 0;
};

}  // namespace vx
