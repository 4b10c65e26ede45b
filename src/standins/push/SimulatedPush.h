/// A push service that gives out a token, the same in every run, and never a message.
#pragma once

#include "services/push/PushService.h"

namespace vx {

VX_ENUM(PushMode, Working, DependencyFailure, PermissionFailure, TokenFailure);

class SimulatedPush : public Object, public PushService {
public:
    void SetMode(PushMode value) { mode = value; }

    Task<DependencyStatus> CheckAndFixDependencies() override;
    Task<> RequestPermission() override;
    Task<std::string> GetToken() override;

private:
    PushMode mode = PushMode::Working;
};

}  // namespace vx
